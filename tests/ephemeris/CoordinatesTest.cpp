#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/Coordinates.hpp"
#include "ephemeris/SkyMath.hpp"
#include "ephemeris/TrigonometricResult.hpp"

namespace nocturo {
namespace {

TEST(Coordinates, JulianCenturiesAndSiderealTime) {
  struct Case {
    DateTime utc;
    float T;
    float thetaG;
  };
  const Case cases[] = {
      {DateTime::utc(2000, 1, 1, 12), -0.5f / 36525.0f, 18.697374f},
      {DateTime::utc(2025, 1, 1), 0.25000685f, 6.7266846f},
      {DateTime::utc(2025, 1, 1, 3), 0.25000685f, 9.734863f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utc.ticks());
    const CivilTime civil = c.utc.civilTime();
    // To the bit: these are the single-precision results of the app's order of operations.
    EXPECT_EQ(julianCenturiesOfDate(civil), c.T);
    EXPECT_EQ(greenwichSiderealHours(civil, julianCenturiesOfDate(civil)), c.thetaG);
  }
  // T is that of 0 h UT of the date: the same all day.
  EXPECT_EQ(julianCenturiesOfDate(DateTime::utc(2025, 1, 1, 23, 59, 59).civilTime()), 0.25000685f);
}

TEST(Coordinates, BodySeenFromTokyo) {
  struct Case {
    int hour;
    float elevation, azimuth;
  };
  for (const Case& c : {Case{3, 31.16f, 184.88f}, Case{8, -5.44f, 245.49f}}) {
    SCOPED_TRACE(c.hour);
    const CivilTime civil = DateTime::utc(2025, 1, 1, c.hour).civilTime();
    HorizonAngles h = equatorialToHorizon(18.75f, -23.0f, 139.76625f, 35.681297f, civil, julianCenturiesOfDate(civil));
    EXPECT_NEAR(h.elevation, c.elevation, 0.005f);
    EXPECT_NEAR(h.azimuth, c.azimuth, 0.005f);
  }
}

TEST(Coordinates, AzimuthRunsFromNorthThroughEast) {
  // At 0 h UTC on 1 Jan 2025 at longitude 0, θG = 6.7266846 h: an hour angle H puts a body
  // at RA = θG − H.
  const CivilTime civil = DateTime::utc(2025, 1, 1).civilTime();
  const float T = julianCenturiesOfDate(civil);
  const float thetaG = greenwichSiderealHours(civil, T);
  struct Case {
    float hourAngle, dec, lat;
    float azimuth;
  };
  const Case cases[] = {
      {0, 0, 35, 180},    // on the meridian south of the zenith
      {0, 60, 35, 0},     // on the meridian north of the zenith
      {-6, 0, 0, 90},     // rising in the east from the equator
      {6, 0, 0, 270},     // setting in the west
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.azimuth);
    HorizonAngles h = equatorialToHorizon(thetaG - c.hourAngle, c.dec, 0, c.lat, civil, T);
    float az = h.azimuth >= 359.99f ? h.azimuth - 360.0f : h.azimuth;
    EXPECT_NEAR(az, c.azimuth, 0.01f);
  }
  HorizonAngles below = equatorialToHorizon(thetaG - 12, 0, 0, 35, civil, T);
  EXPECT_NEAR(below.elevation, -55.0f, 0.01f);  // never clipped at the horizon
}

TEST(Coordinates, Obliquity) {
  // At T = 0 the obliquity is 84381.40625″; a body on the equator at 6 h lies at β = −ε.
  EclipticAngles e = equatorialToEcliptic(6.0f, 0.0f, 0.0f);
  EXPECT_NEAR(e.latitude, -23.43928f, 1e-4f);
  EXPECT_NEAR(e.longitude, 90.0f, 1e-4f);
}

TEST(Coordinates, SceneDirectionsOfTheCompassPoints) {
  struct Case {
    float azimuth;
    Vector3 direction;
  };
  const Case cases[] = {{0, {-1, 0, 0}}, {90, {0, 0, 1}}, {180, {1, 0, 0}}, {270, {0, 0, -1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.azimuth);
    Vector3 p = GPSLocation(0, sceneLongitude(c.azimuth), 1);
    EXPECT_NEAR(p.x, c.direction.x, 1e-6f);
    EXPECT_NEAR(p.y, c.direction.y, 1e-6f);
    EXPECT_NEAR(p.z, c.direction.z, 1e-6f);
  }
  Vector3 moon = GPSLocation(30, sceneLongitude(180), 3.844f);
  EXPECT_NEAR(moon.x, 3.329f, 1e-3f);
  EXPECT_NEAR(moon.y, 1.922f, 1e-3f);
  EXPECT_NEAR(moon.z, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

// March is month 3 of its own year (only January and February count as 13 and 14 of the
// year before); T to the bit from JD0 = 2460735.5 and its neighbours.
TEST(Coordinates, JulianCenturiesAroundMarch) {
  struct Case {
    DateTime date;
    float T;
  };
  const Case cases[] = {{DateTime::utc(2025, 2, 28), 0.251594812f}, {DateTime::utc(2025, 3, 1), 0.25162217f},
                        {DateTime::utc(2024, 2, 29), 0.241601646f}, {DateTime::utc(2024, 3, 1), 0.241629019f},
                        {DateTime::utc(2025, 7, 4), 0.25504449f},  {DateTime::utc(2025, 12, 31), 0.259972632f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date.ticks());
    EXPECT_EQ(julianCenturiesOfDate(c.date.civilTime()), c.T);
  }
  // Minutes and seconds count in the sidereal time.
  const CivilTime civil = DateTime::utc(2025, 3, 1, 13, 47, 29).civilTime();
  EXPECT_EQ(greenwichSiderealHours(civil, 0.25162217f), 0.432678223f);
}

// The obliquity's time terms: at T = 0.25 a body on the equator at 6 h lies at β = −ε(T).
TEST(Coordinates, ObliquityOfDate) {
  struct Case {
    float ra, dec, T;
    float longitude, latitude;
  };
  const Case cases[] = {{6, 0, 0, 90, -23.4392796f}, {6, 0, 0.25f, 90, -23.4360256f},
                        {12.5f, -10, 0.4f, -169.157852f, -6.21182489f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.T);
    const EclipticAngles e = equatorialToEcliptic(c.ra, c.dec, c.T);
    EXPECT_TRIGONOMETRIC_RESULT(e.longitude, c.longitude);
    EXPECT_TRIGONOMETRIC_RESULT(e.latitude, c.latitude);
  }
}

}  // namespace
}  // namespace nocturo
