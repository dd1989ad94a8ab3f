/*
 * Pins the date, phase, twilight and tilt functions of SkyMath to literal values, with no engine,
 * file or server involved. Day counts are checked on their own, inside the fractional ephemeris
 * day and across a year boundary. Many expectations compare floats exactly, so a change in
 * rounding or order of operations can fail them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/SkyMath.hpp"

namespace nocturo {
namespace {

TEST(SkyMath, DayOfYearFormula) {
  struct Case {
    DateTime utc;
    int N;
  };
  // The 2100 row expects 61 for 1 March because the formula counts 2100 as a leap year, unlike the
  // Gregorian calendar.
  const Case cases[] = {
      {DateTime::utc(2025, 1, 1), 1},           {DateTime::utc(2025, 12, 31, 23, 59, 59), 365},
      {DateTime::utc(2024, 12, 31, 23, 59, 59), 366}, {DateTime::utc(2024, 2, 29), 60},
      {DateTime::utc(2024, 3, 1), 61},          {DateTime::utc(2025, 3, 1), 60},
      {DateTime::utc(2100, 3, 1), 61},          {DateTime::utc(2025, 2, 28), 59},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utc.ticks());
    EXPECT_EQ(dayOfYearFormula(c.utc.civilTime()), c.N);
  }
}

TEST(SkyMath, EphemerisDay) {
  // Midnight on 1 January is 1.0, and the 68 seconds add 68 / 86400 = 0.000787 of a day.
  EXPECT_EQ(ephemerisDay(DateTime::utc(2025, 1, 1).civilTime(), 68), 1.000787f);
  // Seconds count; fractions of a second do not.
  const float withSecond = ephemerisDay(DateTime::utc(2025, 6, 1, 12, 0, 1).civilTime(), 68);
  EXPECT_GT(withSecond, ephemerisDay(DateTime::utc(2025, 6, 1, 12, 0, 0).civilTime(), 68));
  EXPECT_EQ(ephemerisDay(DateTime::utc(2025, 6, 1, 12, 0, 1, 999).civilTime(), 68), withSecond);
}

TEST(SkyMath, PhaseRateAndDistances) {
  struct Case {
    float sun, moon;
    float rate, toFull, toNew;
  };
  // The rate is moon minus sun, wrapped into one turn: 10 - 280 = -270 becomes 90, and 90 / 360 =
  // 0.25. Full moon is at 0.5, new moon at 0. A moon exactly at a phase gets the distance to the
  // next one, a whole 29.530588 days, not 0.
  const Case cases[] = {
      {280, 10, 0.25f, 7.382647f, 22.147942f},
      {10, 280, 0.75f, 22.147942f, 7.382647f},
      {100, -80, 0.5f, 29.530588f, 14.765294f},
      {45, 45, 0.0f, 14.765294f, 29.530588f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    const float rate = phaseRate(c.sun, c.moon);
    EXPECT_EQ(rate, c.rate);
    EXPECT_EQ(phaseDistances(rate).daysToFull, c.toFull);
    EXPECT_EQ(phaseDistances(rate).daysToNew, c.toNew);
  }
  const PhaseDistances none = phaseDistances(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(none.daysToFull, 0);
  EXPECT_EQ(none.daysToNew, 0);
}

TEST(SkyMath, TwilightBandsUseStrictComparisons) {
  // Each bound belongs to the darker band: 0 is already step 2 and -6 step 3, while -18 and below
  // give 0.
  const std::pair<float, int> cases[] = {{0.1f, 1}, {0, 2}, {-5.9f, 2}, {-6, 3}, {-12, 4}, {-17.9f, 4}, {-18, 0}, {-90, 0}};
  for (auto [h, step] : cases) {
    SCOPED_TRACE(h);
    EXPECT_EQ(twilightStep(h), step);
  }
}

TEST(SkyMath, MoonTilt) {
  // The tilt is the angle plus 115 degrees: -90 + 115 = 25.
  EXPECT_FLOAT_EQ(moonTilt(-90), 25);
  EXPECT_FLOAT_EQ(moonTilt(90), 205);
  EXPECT_FLOAT_EQ(moonTilt(35.5f), 150.5f);
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

// Every month, at its first and last day, in a common and a leap year: each row of the
// formula's month table is used.
TEST(SkyMath, DayOfYearInEveryMonth) {
  const int firsts[] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
  const int lasts[] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // From March on these run one above the common year: 15 March is 59 + 15 + 1 = 75.
  const int mid2024[] = {15, 46, 75, 106, 136, 167, 197, 228, 259, 289, 320, 350};
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_EQ(dayOfYearFormula({2025, month, 1, 0, 0, 0, 0}), firsts[month - 1]);
    EXPECT_EQ(dayOfYearFormula({2025, month, monthLength[month - 1], 23, 59, 59, 0}), lasts[month - 1]);
    EXPECT_EQ(dayOfYearFormula({2024, month, 15, 12, 0, 0, 0}), mid2024[month - 1]);
  }
  EXPECT_EQ(daysInYearFormula(2025), 365);
  EXPECT_EQ(daysInYearFormula(2024), 366);
  EXPECT_EQ(daysInYearFormula(2100), 366);  // the formula's own leap rule
}

// A moment on the day scale of a neighbouring year's file: the days run on across 31
// December, and on the moment's own year nothing changes.
TEST(SkyMath, EphemerisDayOnAnotherYearsScale) {
  const CivilTime jan1 = DateTime::utc(2026, 1, 1, 6).civilTime();
  EXPECT_EQ(ephemerisDayOnYear(jan1, 2025, 68), ephemerisDay(jan1, 68) + 365.0f);
  EXPECT_EQ(ephemerisDayOnYear(jan1, 2026, 68), ephemerisDay(jan1, 68));
  const CivilTime dec31 = DateTime::utc(2024, 12, 31, 18).civilTime();
  // Day 366.75 of 2024 less that year's 366 days leaves 0.75, so moments before 1 January fall
  // below 1.
  EXPECT_EQ(ephemerisDayOnYear(dec31, 2025, 0), 0.75f);
  EXPECT_EQ(ephemerisDayOnYear(DateTime::utc(2025, 1, 1).civilTime(), 2024, 0), 367.0f);
}

}  // namespace
}  // namespace nocturo
