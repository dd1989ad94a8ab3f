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
  const std::pair<float, int> cases[] = {{0.1f, 1}, {0, 2}, {-5.9f, 2}, {-6, 3}, {-12, 4}, {-17.9f, 4}, {-18, 0}, {-90, 0}};
  for (auto [h, step] : cases) {
    SCOPED_TRACE(h);
    EXPECT_EQ(twilightStep(h), step);
  }
}

TEST(SkyMath, MoonTilt) {
  EXPECT_FLOAT_EQ(moonTilt(-90), 25);
  EXPECT_FLOAT_EQ(moonTilt(90), 205);
  EXPECT_FLOAT_EQ(moonTilt(35.5f), 150.5f);
}

}  // namespace
}  // namespace nocturo
