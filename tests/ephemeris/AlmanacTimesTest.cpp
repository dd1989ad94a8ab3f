#include <gtest/gtest.h>

#include "ephemeris/MoonState.hpp"
#include "ephemeris/RiseSetConvention.hpp"
#include "ephemeris/RiseSetSearch.hpp"

#include <cmath>

#include "SeriesSky.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

using ephemgen::Body;
using testing::erfaPlace;

// The search as the ephemeris component runs it for a convention: heights above the
// convention's horizon, the moon's from its distance at each sample.
Crossings crossingsFor(RiseSet convention, const DateTime& target, float lat, float lon) {
  auto heights = [&](const DateTime& m) -> std::optional<Elevations> {
    const auto b = testing::seriesAt(m);
    if (!b) return std::nullopt;
    const float thetaG = greenwichSiderealHours(b->civil, julianCenturiesOfDate(b->civil));
    return Elevations{elevationAtSiderealTime(b->sun.ra, b->sun.dec, lon, lat, thetaG) - sunHorizon(convention),
                      elevationAtSiderealTime(b->moon.ra, b->moon.dec, lon, lat, thetaG) -
                          moonHorizon(convention, b->moon.dist)};
  };
  return searchCrossings(target, *heights(target), heights);
}

// ERFA's refracted height of a body's upper limb as an almanac sees it, degrees: for the
// moon from the observer's place on the WGS84 ellipsoid (the true parallax, not the
// almanac's mean one), the limb from the body's true distance, and the standard 34′ of
// refraction at the horizon.
double erfaUpperLimb(Body body, const DateTime& m, double lat, double lon) {
  const ephemgen::ApparentPlace p = erfaPlace(body, m);
  const double km = body == Body::Sun ? p.distance * ERFA_DAU / 1000 : p.distance;
  const double radius = body == Body::Sun ? 696000.0 : kMoonRadiusKm;
  const double a = p.raHours * 15 * ERFA_DD2R, d = p.decDegrees * ERFA_DD2R;
  double v[3] = {km * std::cos(d) * std::cos(a), km * std::cos(d) * std::sin(a), km * std::sin(d)};
  // The observer in the same frame, turned by the apparent sidereal time.
  double xyz[3];
  eraGd2gc(1, lon * ERFA_DD2R, lat * ERFA_DD2R, 0, xyz);
  const CivilTime c = m.civilTime();
  double u1, u2;
  eraDtf2d("UTC", c.year, c.month, c.day, c.hour, c.minute, c.second, &u1, &u2);
  const ephemgen::TTDate tt = testing::ttOf(m);
  const double gast = eraGst06a(u1, u2, tt.date1, tt.date2);
  const double obs[3] = {xyz[0] / 1000 * std::cos(gast) - xyz[1] / 1000 * std::sin(gast),
                         xyz[0] / 1000 * std::sin(gast) + xyz[1] / 1000 * std::cos(gast), xyz[2] / 1000};
  for (int i = 0; i < 3; ++i) v[i] -= obs[i];
  double ra, dec;
  eraC2s(v, &ra, &dec);
  const double topocentric = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  double az, el;
  eraHd2ae(gast + lon * ERFA_DD2R - ra, dec, lat * ERFA_DD2R, &az, &el);
  return el * ERFA_DR2D + std::asin(radius / topocentric) * ERFA_DR2D + 34.0 / 60;
}

struct Case {
  const char* name;
  float lat, lon;
  DateTime target;
};

const Case kCases[] = {
    {"Tokyo", 35.681297f, 139.76625f, DateTime::utc(2025, 10, 7, 1)},
    {"London", 51.5074f, -0.1278f, DateTime::utc(2025, 6, 21, 12)},
    {"Reykjavik", 64.1466f, -21.9426f, DateTime::utc(2025, 12, 21, 13)},
    {"Quito", -0.1807f, -78.4678f, DateTime::utc(2025, 3, 20, 17)},
    {"New York", 40.7128f, -74.006f, DateTime::utc(2026, 1, 15, 17)},
    {"Sydney", -33.8688f, 151.2093f, DateTime::utc(2025, 7, 4, 2)},
};

// Every crossing of the almanac's search lies within its minute of the moment ERFA's
// refracted upper limb crosses the horizon, give or take what 0.01° is worth there.
TEST(AlmanacTimes, AgainstErfasRefractedUpperLimb) {
  double worstSun = 0, worstMoon = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Crossings a = crossingsFor(RiseSet::Almanac, c.target, c.lat, c.lon);
    struct Found {
      Body body;
      DateTime at;
    };
    for (Found f : {Found{Body::Sun, a.sunBefore}, {Body::Sun, a.sunAfter}, {Body::Moon, a.moonBefore},
                    {Body::Moon, a.moonAfter}}) {
      if (f.at == c.target) continue;  // none within the day
      auto limb = [&](const DateTime& m) { return erfaUpperLimb(f.body, m, c.lat, c.lon); };
      const DateTime reference = testing::bisectCrossing(f.at.addTicks(-20 * TimeSpan::ticksPerMinute),
                                                         f.at.addTicks(20 * TimeSpan::ticksPerMinute), 0, limb);
      const double rate = std::fabs(limb(reference.addSeconds(300)) - limb(reference.addSeconds(-300))) / 10;
      // The search reports the first whole minute past the crossing, before or after the target.
      const double off = std::fabs((f.at - reference).totalMinutes()) - 0.5;
      (f.body == Body::Sun ? worstSun : worstMoon) = std::max(f.body == Body::Sun ? worstSun : worstMoon, off + 0.5);
      EXPECT_LT(std::fabs(off), 0.5 + (f.body == Body::Sun ? 0.02 : 0.05) / rate) << formatIso8601(f.at);
    }
  }
  std::printf("almanac crossings within %.2f min (sun) and %.2f min (moon) of ERFA's refracted upper limb\n",
              worstSun, worstMoon);
}

// How much earlier an almanac's sunrise comes, and later its sunset, than the geometric
// centre's: about four minutes at the equinox in Tokyo, 16 to 17 in Reykjavik at midwinter.
TEST(AlmanacTimes, OffsetsFromTheGeometricCentre) {
  struct Offsets {
    const char* name;
    double low, high;  // minutes, both the sunrise and the sunset
  };
  const Offsets kOffsets[] = {{"Tokyo", 3.5, 5.5}, {"London", 6, 8}, {"Reykjavik", 15, 18}, {"Quito", 3, 4.5},
                              {"New York", 4, 6}, {"Sydney", 4, 5.5}};
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(c.name);
    const Crossings g = crossingsFor(RiseSet::Geometric, c.target, c.lat, c.lon);
    const Crossings a = crossingsFor(RiseSet::Almanac, c.target, c.lat, c.lon);
    // The sun is up at every target: before is its rise, after its set.
    EXPECT_GE((g.sunBefore - a.sunBefore).totalMinutes(), kOffsets[i].low);
    EXPECT_LE((g.sunBefore - a.sunBefore).totalMinutes(), kOffsets[i].high);
    EXPECT_GE((a.sunAfter - g.sunAfter).totalMinutes(), kOffsets[i].low);
    EXPECT_LE((a.sunAfter - g.sunAfter).totalMinutes(), kOffsets[i].high);
  }
}

TEST(AlmanacTimes, Horizons) {
  EXPECT_EQ(sunHorizon(RiseSet::Geometric), 0.0f);
  EXPECT_EQ(moonHorizon(RiseSet::Geometric, 384400), 0.0f);
  EXPECT_FLOAT_EQ(sunHorizon(RiseSet::Almanac), -0.833f);
  // π = 0.9507° at the mean distance: h0 = +0.125°, the moon's parallax outweighing the rest.
  EXPECT_NEAR(moonHorizon(RiseSet::Almanac, 384400), 0.7275 * 0.95066 - 0.5667, 1e-4);
  EXPECT_EQ(riseSetOf("almanac"), RiseSet::Almanac);
  EXPECT_EQ(riseSetOf("geometric"), RiseSet::Geometric);
  EXPECT_FALSE(riseSetOf("Almanac"));
  EXPECT_EQ(riseSetName(RiseSet::Almanac), "almanac");
}

}  // namespace
}  // namespace nocturo
