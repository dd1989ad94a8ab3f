#pragma once
// The whole single-precision chain, from the shipped 2025 file to the phase rate, at moments
// with seconds in every month and at four places, to the bit. The values were checked
// against a second, separate implementation of the same order of operations; any
// reordering, any fused multiply-add, any change of a constant shows here.
#include <gtest/gtest.h>

#include "ephemeris/CoefficientSet.hpp"
#include "ephemeris/Coordinates.hpp"
#include "ephemeris/Series.hpp"
#include "ephemeris/SkyMath.hpp"
#include "ephemeris/TimeScale.hpp"
#include "ephemeris/TrigonometricResult.hpp"


namespace nocturo::testing {

// Rows fill this by position, and nearly every member is a float, so a member inserted or moved
// here without changing the rows can shift values and still compile.
struct GoldenMoment {
  CivilTime utc;
  float lat, lon;                  // degrees
  float t;                         // ephemeris days, with kTTMinusUTCSeconds
  // No distance is kept for the sun, since its series is evaluated without distance coefficients.
  struct { float ra, dec; } sun;   // hours, degrees
  SeriesValue moon;                // hours, degrees, km
  float T;                         // Julian centuries of the date
  float thetaG;                    // hours
  HorizonAngles sunLocal, moonLocal;
  struct { float longitude, latitude; } sunEcliptic, moonEcliptic;  // degrees
  // Elongation of the moon from the sun as a fraction of a turn: near 0 at new moon, 0.5 at full.
  float rate;
};

// Up to nine significant digits are written because that many identify a single-precision value
// uniquely; shortening a literal can select a neighbouring float and fail the exact comparison.
inline const GoldenMoment kGoldenChain2025[] = {
    {{2025, 1, 15, 3, 27, 41, 0}, 35.6812973f, 139.766251f, 15.1450253f, {19.8120499f, -21.0895557f}, {8.90698814f, 21.4217987f, 386391.0f}, 0.250390142f, 11.1173706f, {32.5427361f, 190.35463f}, {-32.5045509f, 352.182648f}, {-64.7732239f, -0.00210882095f}, {130.051895f, 3.84163523f}, 0.541180849f},
    {{2025, 2, 28, 23, 59, 59, 0}, -33.8688011f, 151.209305f, 60.0007896f, {22.8093052f, -7.57405424f}, {23.6363811f, -2.7085712f, 362588.5f}, 0.251594812f, 10.6032715f, {50.5665207f, 55.5130272f}, {38.3198166f, 62.7481003f}, {-19.3517017f, -0.000945981184f}, {-6.07957602f, -0.320586652f}, 0.0368670151f},
    {{2025, 3, 1, 0, 0, 1, 0}, 40.7127991f, -74.0059967f, 60.0008125f, {22.8093071f, -7.57404566f}, {23.6364021f, -2.70840836f, 362588.469f}, 0.25162217f, 10.6037598f, {-14.7058363f, 272.640442f}, {-2.14832592f, 268.274963f}, {-19.351675f, -0.000948969391f}, {-6.07918549f, -0.320578098f}, 0.0368680321f},
    {{2025, 4, 10, 12, 34, 56, 0}, 64.1465988f, -21.9426003f, 100.525063f, {1.28659678f, 8.15399837f}, {11.6241484f, 2.80592489f, 402514.531f}, 0.252717316f, 1.84857178f, {33.1854248f, 163.955734f}, {-22.5112743f, 12.365263f}, {20.8901939f, 0.000901584979f}, {173.713593f, 0.337445945f}, 0.424509436f},
    {{2025, 5, 20, 7, 8, 9, 0}, 35.6812973f, 139.766251f, 140.298126f, {3.82184768f, 20.0487671f}, {22.0048599f, -14.7536345f, 379942.281f}, 0.253812462f, 23.015625f, {29.3298912f, 274.625671f}, {-59.3186226f, 306.573334f}, {59.5278244f, 0.00195001904f}, {-32.9843712f, -2.39413333f}, 0.743021727f},
    {{2025, 6, 21, 18, 45, 30, 0}, -33.8688011f, 151.209305f, 172.782394f, {6.04639673f, 23.4368057f}, {2.43894219f, 18.4388828f, 364493.438f}, 0.254688561f, 12.7727051f, {-27.1135426f, 78.7845383f}, {16.8053093f, 53.0846252f}, {90.6385269f, 0.00238202862f}, {40.2360916f, 3.74553823f}, 0.859993219f},
    {{2025, 7, 4, 9, 10, 11, 0}, 40.7127991f, -74.0059967f, 185.382858f, {6.91711807f, 22.8356342f}, {13.7718544f, -14.3779898f, 404316.219f}, 0.25504449f, 4.01208496f, {-4.03185081f, 54.9757614f}, {-46.1458778f, 295.011688f}, {102.659836f, 0.00214297185f}, {-150.186844f, -3.1792357f}, 0.297648102f},
    {{2025, 8, 31, 21, 22, 23, 0}, 64.1465988f, -21.9426003f, 243.891342f, {10.6892996f, 8.29854965f}, {16.9153385f, -27.8993969f, 401365.031f}, 0.256632447f, 20.0599976f, {-4.40409994f, 299.399902f}, {-4.15519238f, 202.189102f}, {158.723892f, 0.000753028376f}, {-104.397751f, -5.27290773f}, 0.269106537f},
    {{2025, 9, 22, 14, 15, 16, 0}, 35.6812973f, 139.766251f, 265.594727f, {11.9898529f, 0.0659450665f}, {12.4711752f, -5.0298295f, 399368.938f}, 0.257234782f, 14.3674927f, {-54.0003586f, 352.210663f}, {-57.4813766f, 337.753479f}, {179.834122f, -2.80277891e-05f}, {-171.523712f, -1.81623459f}, 0.0240059756f},
    {{2025, 10, 7, 1, 0, 37, 0}, 35.6812973f, 139.766251f, 280.042877f, {12.860672f, -5.53241587f}, {0.705173731f, 6.88211489f, 361745.312f}, 0.257645458f, 2.07269287f, {43.8762703f, 148.771332f}, {-43.5692139f, 332.459686f}, {-165.972977f, -0.000554952887f}, {12.4166527f, 2.14674401f}, 0.495526761f},
    {{2025, 11, 30, 5, 55, 55, 0}, -33.8688011f, 151.209305f, 334.247955f, {16.4351692f, -21.6855373f}, {0.128686056f, 2.57741427f, 371577.5f}, 0.259123892f, 10.5562134f, {33.7730026f, 265.036987f}, {28.7699585f, 64.512558f}, {-111.722916f, -0.00210369821f}, {2.79587293f, 1.59740233f}, 0.318107784f},
    {{2025, 12, 31, 22, 59, 58, 0}, 40.7127991f, -74.0059967f, 365.959106f, {18.7632484f, -23.0206108f}, {4.21592283f, 26.289196f, 361089.594f}, 0.259972632f, 5.70739746f, {-14.8909245f, 252.240173f}, {45.2920227f, 92.2210083f}, {-79.4738617f, -0.00202515116f}, {66.091835f, 5.04697323f}, 0.404349178f},
};

inline void expectGoldenChain(const CoefficientSet& set) {
  for (const GoldenMoment& g : kGoldenChain2025) {
    SCOPED_TRACE(::testing::Message() << g.utc.month << "/" << g.utc.day << " " << g.utc.hour << ":" << g.utc.minute
                                      << ":" << g.utc.second);
    const CivilTime civil{g.utc.year, g.utc.month, g.utc.day, g.utc.hour, g.utc.minute, g.utc.second, 0};
    const float t = ephemerisDay(civil, kTTMinusUTCSeconds);
    EXPECT_EQ(t, g.t);
    const auto sun = _calcAngles(t, set.A_sun, set.B_sun, set.sunIntervals, set.RA_CN_sun, set.Dec_CN_sun, nullptr);
    const auto moon =
        _calcAngles(t, set.A_moon, set.B_moon, set.moonIntervals, set.RA_CN_moon, set.Dec_CN_moon, &set.Dist_CN_moon);
    ASSERT_TRUE(sun && moon);
    EXPECT_EQ(sun->ra, g.sun.ra);
    EXPECT_EQ(sun->dec, g.sun.dec);
    EXPECT_EQ(moon->ra, g.moon.ra);
    EXPECT_EQ(moon->dec, g.moon.dec);
    EXPECT_EQ(moon->dist, g.moon.dist);
    const float T = julianCenturiesOfDate(civil);
    EXPECT_EQ(T, g.T);
    EXPECT_EQ(greenwichSiderealHours(civil, T), g.thetaG);
    const HorizonAngles sunLocal = equatorialToHorizon(sun->ra, sun->dec, g.lon, g.lat, civil, T);
    const HorizonAngles moonLocal = equatorialToHorizon(moon->ra, moon->dec, g.lon, g.lat, civil, T);
    EXPECT_TRIGONOMETRIC_RESULT(sunLocal.elevation, g.sunLocal.elevation);
    EXPECT_TRIGONOMETRIC_RESULT(sunLocal.azimuth, g.sunLocal.azimuth);
    EXPECT_TRIGONOMETRIC_RESULT(moonLocal.elevation, g.moonLocal.elevation);
    EXPECT_TRIGONOMETRIC_RESULT(moonLocal.azimuth, g.moonLocal.azimuth);
    EXPECT_TRIGONOMETRIC_RESULT(elevationAtSiderealTime(moon->ra, moon->dec, g.lon, g.lat, g.thetaG), g.moonLocal.elevation);
    const EclipticAngles sunEcliptic = equatorialToEcliptic(sun->ra, sun->dec, T);
    const EclipticAngles moonEcliptic = equatorialToEcliptic(moon->ra, moon->dec, T);
    EXPECT_TRIGONOMETRIC_RESULT(sunEcliptic.longitude, g.sunEcliptic.longitude);
    EXPECT_TRIGONOMETRIC_RESULT(sunEcliptic.latitude, g.sunEcliptic.latitude);
    EXPECT_TRIGONOMETRIC_RESULT(moonEcliptic.longitude, g.moonEcliptic.longitude);
    EXPECT_TRIGONOMETRIC_RESULT(moonEcliptic.latitude, g.moonEcliptic.latitude);
    EXPECT_TRIGONOMETRIC_RESULT(phaseRate(sunEcliptic.longitude, moonEcliptic.longitude), g.rate);
  }
}

}  // namespace nocturo::testing
