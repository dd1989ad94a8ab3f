#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/CoefficientFile.hpp"
#include "ephemgen/ApparentPlace.hpp"
#include "ephemgen/FitCheck.hpp"
#include "ephemgen/YearFile.hpp"
#include "core/DateTime.hpp"
#include "core/Files.hpp"
#include "support/ShippedData.hpp"

namespace nocturo::ephemgen {
namespace {

TEST(YearFile, IntervalsCoverTheWholeYearWithItsTTOffset) {
  for (auto [year, last] : {std::pair{2025, 367}, std::pair{2024, 368}, std::pair{2100, 367}}) {
    SCOPED_TRACE(year);
    for (int days : {4, 16}) {
      std::vector<int> b = intervalBounds(year, days);
      EXPECT_EQ(b.front(), 1);
      EXPECT_GE(b.back(), last);
      for (size_t i = 1; i < b.size(); ++i) EXPECT_EQ(b[i] - b[i - 1], days);
    }
  }
}

TEST(YearFile, TheShippedFileIsReproducedByteForByte) {
  auto shipped = Files::readText(nocturo::testing::shippedFile(2031));
  ASSERT_TRUE(shipped) << shipped.error();
  EXPECT_TRUE(*generateYearFile(2031) == *shipped);
}

TEST(YearFile, EveryShippedYearParses) {
  for (int year = 2024; year <= 2040; ++year) {
    SCOPED_TRACE(year);
    auto lines = Files::readLines(nocturo::testing::shippedFile(year));
    ASSERT_TRUE(lines);
    EXPECT_TRUE(parseCoefficientLines(*lines));
  }
}

// The fit evaluated by the app's own single-precision code against ERFA, hourly over a leap
// year (the every-10-minutes check of every year runs in bench/).
TEST(YearFile, FitStaysWithinAnArcsecond) {
  auto lines = Files::readLines(nocturo::testing::shippedFile(2028));
  ASSERT_TRUE(lines);
  auto set = parseCoefficientLines(*lines);
  ASSERT_TRUE(set);
  FitErrors e = measureFitErrors(*set, 2028, 60);
  EXPECT_EQ(e.noData, 0);
  EXPECT_LT(e.sunRaCosDec, 1.0);
  EXPECT_LT(e.sunDec, 1.0);
  EXPECT_LT(e.moonRaCosDec, 1.0);
  EXPECT_LT(e.moonDec, 1.0);
}

double arcsecondsBetween(double raA, double decA, double raB, double decB) {
  double dra = std::fmod(raA - raB + 36, 24) - 12;
  return std::hypot(dra * 15 * 3600 * std::cos(decB * M_PI / 180), (decA - decB) * 3600);
}

// Apparent geocentric places of date from PyEphem 4.1.4 (Debian python3-ephem,
// Body.compute(date, epoch=date), g_ra / g_dec), at UTC moments.
TEST(ApparentPlace, MatchesAnIndependentEphemeris) {
  struct Case {
    int year, month, day, hour, minute;
    double sunRa, sunDec, moonRa, moonDec;
  };
  const Case cases[] = {
      {2024, 3, 20, 3, 6, 23.999984308417933, 2.629323802716424e-05, 8.494518806883834, 24.159841687868834},
      {2025, 1, 1, 0, 0, 18.7840188609861, -22.998182816177824, 19.778731024243655, -25.8603528072282},
      {2025, 6, 21, 12, 0, 6.0268625244853045, 23.437828486954896, 2.1735202601092256, 16.85681274360766},
      {2025, 10, 7, 1, 0, 12.860651312947398, -5.53230147101848, 0.704830370208462, 6.879611057262221},
      {2026, 12, 31, 23, 59, 18.748347678414405, -23.03654317890507, 13.40331995987805, -13.821612474557122},
      {2031, 7, 15, 6, 30, 7.627942636749986, 21.537321304800106, 4.26819715839276, 20.476690132500654},
      {2040, 11, 30, 18, 0, 16.49670468584226, -21.81777635424926, 13.518907587148163, -6.596234196414705},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const double dayFraction = (c.hour + c.minute / 60.0) / 24.0;
    const double ttOffsetDays = ttMinusUtc(c.year, c.month, c.day, dayFraction).value() / 86400.0;
    TTDate jan1 = ephemerisDayToTT(c.year, 1.0).value();
    const int dayOfYear = DateTime::utc(c.year, c.month, c.day).dayOfYear();
    TTDate tt{jan1.date1, jan1.date2 + (dayOfYear - 1) + dayFraction + ttOffsetDays};
    ApparentPlace sun = apparentPlace(Body::Sun, tt).value();
    ApparentPlace moon = apparentPlace(Body::Moon, tt).value();
    EXPECT_LT(arcsecondsBetween(sun.raHours, sun.decDegrees, c.sunRa, c.sunDec), 2.0);
    EXPECT_LT(arcsecondsBetween(moon.raHours, moon.decDegrees, c.moonRa, c.moonDec), 10.0);
  }
}

}  // namespace
}  // namespace nocturo::ephemgen

#include "ephemeris/FileCheck.hpp"
#include "ephemeris/TimeScale.hpp"

namespace nocturo::ephemgen {
namespace {

// The days a file holds past its year's ends (the lead interval from 29 December, the last
// interval into January) are as good as the year's own.
TEST(YearFile, TheDaysBeyondTheYearFitAsWell) {
  for (int year : {2025, 2028}) {
    SCOPED_TRACE(year);
    auto set = parseCoefficientText(*Files::readText(nocturo::testing::shippedFile(year)));
    ASSERT_TRUE(set) << set.error();
    EXPECT_EQ(set->A_sun.front(), kLeadStart);
    EXPECT_EQ(set->A_moon.front(), kLeadStart);
    const double yearEnd = DateTime::isLeapYear(year) ? 367 : 366;
    for (auto [from, to] : {std::pair{-2.0, 1.0}, std::pair{yearEnd, 369.0}}) {
      FitErrors e = measureFitErrorsOnDays(*set, year, from, to, 30);
      EXPECT_EQ(e.error, "");
      EXPECT_EQ(e.noData, 0);
      EXPECT_GT(e.samples, 90);  // at least two days at 30 minutes
      EXPECT_LT(e.sunRaCosDec, 1.0);
      EXPECT_LT(e.sunDec, 1.0);
      EXPECT_LT(e.moonRaCosDec, 1.0);
      EXPECT_LT(e.moonDec, 1.0);
    }
  }
}

TEST(YearFile, AFileEndsWithItsCheckLine) {
  const std::string text = *Files::readText(nocturo::testing::shippedFile(2031));
  const auto lines = splitLines(text);
  ASSERT_TRUE(checkLineValue(lines.back()));
  ContentHash hash;
  for (size_t i = 0; i + 1 < lines.size(); ++i) hash.addLine(lines[i]);
  EXPECT_EQ(*checkLineValue(lines.back()), hash.value());
}

// ERFA's models hold from 1900 to 2100: years whose file would reach outside are refused,
// and every status ERFA returns is looked at.
TEST(YearFile, ErfaStatusesAreChecked) {
  for (int year : {1900, 2099, 2150}) {
    SCOPED_TRACE(year);
    auto file = generateYearFile(year);
    ASSERT_FALSE(file);
    EXPECT_NE(file.error().find("outside 1901 to 2098"), std::string::npos) << file.error();
  }
  const TTDate far = ephemerisDayToTT(2101, 1).value();
  auto sun = apparentPlace(Body::Sun, far);
  ASSERT_FALSE(sun);
  EXPECT_NE(sun.error().find("eraEpv00"), std::string::npos);
  auto moon = apparentPlace(Body::Moon, far);
  ASSERT_FALSE(moon);
  EXPECT_NE(moon.error().find("eraMoon98"), std::string::npos);
  EXPECT_FALSE(ephemerisDayToTT(-5000, 1));
  EXPECT_TRUE(apparentPlace(Body::Sun, ephemerisDayToTT(2098, 369).value()));
  // TT − UTC: none before UTC began or off the calendar; the last known value past ERFA's
  // table, which is the app's own constant.
  EXPECT_FALSE(ttMinusUtc(1950, 1, 1, 0));
  EXPECT_FALSE(ttMinusUtc(2025, 13, 1, 0));
  EXPECT_EQ(static_cast<float>(ttMinusUtc(2040, 6, 1, 0).value()), kTTMinusUTCSeconds);
  EXPECT_EQ(static_cast<float>(ttMinusUtc(2025, 6, 1, 0).value()), kTTMinusUTCSeconds);
}

}  // namespace
}  // namespace nocturo::ephemgen
