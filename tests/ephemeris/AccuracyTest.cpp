// How far the app's single-precision chain stands from ERFA's double-precision sky over 2025:
// the figures of the README's accuracy table, printed, with bounds that catch a regression.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "SeriesSky.hpp"
#include "ephemeris/RiseSetSearch.hpp"
#include "ephemeris/SunDay.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

using ephemgen::Body;
using testing::erfaAltitude;
using testing::erfaPlace;

struct Place {
  float lat, lon;
};
constexpr Place kPlaces[] = {{35.681297f, 139.76625f}, {64.1466f, -21.9426f}, {-33.8688f, 151.2093f}, {-0.18f, -78.47f}};

// Angle between two directions given as RA (hours) and Dec (degrees), arcseconds.
double separationArcsec(double ra1, double dec1, double ra2, double dec2) {
  const double a1 = ra1 * 15 * ERFA_DD2R, a2 = ra2 * 15 * ERFA_DD2R;
  return eraSeps(a1, dec1 * ERFA_DD2R, a2, dec2 * ERFA_DD2R) * ERFA_DR2D * 3600;
}

double erfaGastHours(const DateTime& m) {
  const CivilTime c = m.civilTime();
  double u1, u2;
  eraDtf2d("UTC", c.year, c.month, c.day, c.hour, c.minute, c.second, &u1, &u2);
  const auto tt = testing::ttOf(m);
  return eraGst06a(u1, u2, tt.date1, tt.date2) * 12 / ERFA_DPI;
}

struct Worst {
  double value = 0;
  void take(double v) { value = std::max(value, std::fabs(v)); }
};

TEST(Accuracy, PositionsSiderealTimeAndHeightsOver2025) {
  Worst sunPosition, moonPosition, sidereal, sunHeight, moonHeight, moonDistance;
  int samples = 0;
  for (DateTime m = DateTime::utc(2025, 1, 1, 0, 17, 23); m < DateTime::utc(2026, 1, 1); m = m.addTicks(97 * TimeSpan::ticksPerMinute + 13 * TimeSpan::ticksPerSecond)) {
    const auto b = testing::seriesAt(m);
    ASSERT_TRUE(b) << formatIso8601(m);
    const auto sun = erfaPlace(Body::Sun, m), moon = erfaPlace(Body::Moon, m);
    sunPosition.take(separationArcsec(b->sun.ra, b->sun.dec, sun.raHours, sun.decDegrees));
    moonPosition.take(separationArcsec(b->moon.ra, b->moon.dec, moon.raHours, moon.decDegrees));
    moonDistance.take(b->moon.dist - moon.distance);
    const float thetaG = greenwichSiderealHours(b->civil, julianCenturiesOfDate(b->civil));
    double d = thetaG - erfaGastHours(m);
    d -= 24 * std::round(d / 24);
    sidereal.take(d * 3600);
    for (const Place& p : kPlaces) {
      sunHeight.take(elevationAtSiderealTime(b->sun.ra, b->sun.dec, p.lon, p.lat, thetaG) -
                     erfaAltitude(sun, m, p.lat, p.lon));
      moonHeight.take(elevationAtSiderealTime(b->moon.ra, b->moon.dec, p.lon, p.lat, thetaG) -
                      erfaAltitude(moon, m, p.lat, p.lon));
    }
    ++samples;
  }
  std::printf("| %d moments of 2025 | largest difference from ERFA |\n", samples);
  std::printf("| sun position (series) | %.2f arcsec |\n| moon position (series) | %.2f arcsec |\n", sunPosition.value,
              moonPosition.value);
  std::printf("| moon distance | %.3f km |\n| sidereal time (mean, float) vs apparent | %.3f s |\n", moonDistance.value,
              sidereal.value);
  std::printf("| sun elevation, 4 places | %.4f deg |\n| moon elevation, 4 places | %.4f deg |\n", sunHeight.value,
              moonHeight.value);
  EXPECT_LT(sunPosition.value, 2.0);
  EXPECT_LT(moonPosition.value, 6.0);
  EXPECT_LT(moonDistance.value, 1.0);
  EXPECT_LT(sidereal.value, 2.0);
  EXPECT_LT(sunHeight.value, 0.01);
  EXPECT_LT(moonHeight.value, 0.01);
}

// Rise and set of the geometric centre by the minute search against ERFA's crossing of the
// same height: the search reports a whole minute after the crossing (the sun's day) or the
// first sample past it (the bars), so the difference lies in 0..1 minute plus the position's
// share.
TEST(Accuracy, RiseAndSetTimesOver2025) {
  Worst sunLate, moonLate;
  double sunMin = 1e9, moonMin = 1e9;
  int crossings = 0;
  for (const Place& p : kPlaces) {
    for (DateTime day = DateTime::utc(2025, 1, 3); day < DateTime::utc(2025, 12, 28); day = day.addDays(11)) {
      const DateTime start = localMidnightUtc(day, p.lon * 240);
      const SunDay d = searchSunDay(start, 0, [&](const DateTime& m) { return testing::seriesSunElevation(m, p.lat, p.lon); });
      for (const auto& found : {d.rise(SunHeight::Horizon), d.set(SunHeight::Horizon)}) {
        if (!found) continue;
        auto erfa = [&](const DateTime& m) { return erfaAltitude(erfaPlace(Body::Sun, m), m, p.lat, p.lon); };
        const DateTime truth = testing::bisectCrossing(found->addTicks(-5 * TimeSpan::ticksPerMinute),
                                                       found->addTicks(5 * TimeSpan::ticksPerMinute), 0, erfa);
        const double late = (*found - truth).totalMinutes();
        sunLate.take(late);
        sunMin = std::min(sunMin, late);
        ++crossings;
      }
      // The moon's next crossing after local noon, forward search as the bars take it.
      const DateTime noon = start.addHours(12);
      auto heights = [&](const DateTime& m) -> std::optional<Elevations> {
        const auto s = testing::seriesSunElevation(m, p.lat, p.lon);
        const auto l = testing::seriesMoonElevation(m, p.lat, p.lon);
        if (!s || !l) return std::nullopt;
        return Elevations{*s, *l};
      };
      const Crossings c = searchCrossings(noon, *heights(noon), heights);
      if (c.moonAfter == noon) continue;
      auto erfa = [&](const DateTime& m) { return erfaAltitude(erfaPlace(Body::Moon, m), m, p.lat, p.lon); };
      const DateTime truth = testing::bisectCrossing(c.moonAfter.addTicks(-5 * TimeSpan::ticksPerMinute),
                                                     c.moonAfter.addTicks(5 * TimeSpan::ticksPerMinute), 0, erfa);
      const double late = (c.moonAfter - truth).totalMinutes();
      moonLate.take(late);
      moonMin = std::min(moonMin, late);
    }
  }
  std::printf("| %d sunrises and sunsets, 4 places | %.2f to %.2f min after ERFA's |\n", crossings, sunMin, sunLate.value);
  std::printf("| moonrises and moonsets, 4 places | %.2f to %.2f min after ERFA's |\n", moonMin, moonLate.value);
  EXPECT_GE(sunMin, -0.05);
  EXPECT_LT(sunLate.value, 1.1);
  EXPECT_GE(moonMin, -0.1);
  EXPECT_LT(moonLate.value, 1.2);
}

}  // namespace
}  // namespace nocturo
