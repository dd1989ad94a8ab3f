/*
 * Calendar, moon phase and scene angle arithmetic in single precision, without shared state. Both
 * day scale functions go through dayScale, so they differ only in the day number.
 */
#include "ephemeris/SkyMath.hpp"

#include <cmath>

namespace nocturo {

int dayOfYearFormula(const CivilTime& utc) {
  const int year = utc.year, month = utc.month, day = utc.day;
  // h is 0 in January and February and 1 from March; c is 0 in years divisible by 4, else 1. 1
  // March 2023 gives 1 + 30 · 2 + (0 − 1) = 60.
  const int h = static_cast<int>(std::floor(static_cast<float>(month + 7) / 10.0f));
  const float quarter = static_cast<float>(year) * 0.25f;
  const int c = static_cast<int>(std::floor((quarter - std::floor(quarter)) + 0.77f));
  const int m = static_cast<int>(static_cast<float>(month - 1) * 0.55f - 0.33f);  // toward zero
  return day + (31 - h) * (month - 1) + h * (m - c);
}

int daysInYearFormula(int year) { return dayOfYearFormula(CivilTime{year, 12, 31, 0, 0, 0, 0}); }

namespace {

float dayScale(const CivilTime& utc, int dayNumber, float dT) {
  const float hour = static_cast<float>(utc.hour);
  const float minute = static_cast<float>(utc.minute);
  const float second = static_cast<float>(utc.second);
  const float N = static_cast<float>(dayNumber);
  return dT / 86400.0f + (((hour / 24.0f + minute / 1440.0f) + second / 86400.0f) + N);
}

}  // namespace

float ephemerisDay(const CivilTime& utc, float dT) { return dayScale(utc, dayOfYearFormula(utc), dT); }

float ephemerisDayOnYear(const CivilTime& utc, int fileYear, float dT) {
  // At most one loop runs; 30 December 2023 on the 2024 file is 364 − 365 = −1.
  int N = dayOfYearFormula(utc);
  for (int y = fileYear; y < utc.year; ++y) N += daysInYearFormula(y);
  for (int y = utc.year; y < fileYear; ++y) N -= daysInYearFormula(y);
  return dayScale(utc, N, dT);
}

float phaseRate(float sunLongitude, float moonLongitude) {
  const float d = sunLongitude - moonLongitude;
  // Wraps the difference into 0 to 360, then to at most 180 either way. A moon 90° ahead of the
  // sun gives −0.25 and so 0.25; one 90° behind gives 0.75.
  float r = d - std::floor(d / 360.0f) * 360.0f;
  if (r > 180.0f) r -= 360.0f;
  r /= 360.0f;
  if (r < 0) return -r;
  if (r > 0) return (0.5f - r) + 0.5f;
  return r == 0 ? 0.0f : r;  // a NaN stays NaN
}

PhaseDistances phaseDistances(float rate) {
  constexpr float kSynodicMonth = 29.530588f;
  constexpr float kHalfMonth = 14.765294f;
  if (std::isnan(rate)) return {0, 0};
  // At exactly 0.5 the next full moon is a whole month away, not today.
  if (rate < 0.5f) {
    const float toFull = (0.5f - rate) * kSynodicMonth;
    return {toFull, toFull + kHalfMonth};
  }
  const float toNew = (1.0f - rate) * kSynodicMonth;
  return {toNew + kHalfMonth, toNew};
}

int twilightStep(float sunElevation) {
  // A boundary belongs to the darker band: 0 gives 2 and −18 gives 0.
  if (sunElevation > 0) return 1;
  if (sunElevation > -6) return 2;
  if (sunElevation > -12) return 3;
  if (sunElevation > -18) return 4;
  return 0;
}

// fmod keeps the sign, so azimuth 270 gives −90.
float sceneLongitude(float azimuth) { return std::fmod(-(azimuth + 180.0f), 360.0f); }

float moonTilt(float latitude) {
  float w = latitude + 115.0f;
  if (w < 0) w += 360.0f;
  else if (w > 360) w -= 360.0f;
  return w;
}

}  // namespace nocturo
