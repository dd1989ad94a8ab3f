#pragma once
#include "platform/DateTime.hpp"

namespace nocturo {

// Day of the year (1 on 1 January) by the app's float formula, which counts every year
// divisible by 4 as a leap year.
int dayOfYearFormula(const CivilTime& utc);

// A UTC moment on the ephemeris day scale: day of the year in TT, 1.0 at 0 h TT on 1 January.
// dT is TT − UT in seconds. Fractions of a second do not count.
float ephemerisDay(const CivilTime& utc, float dT);

// The moon's phase rate from the ecliptic longitudes (degrees): 0 new, 0.5 full, in [0, 1).
float phaseRate(float sunLongitude, float moonLongitude);

struct PhaseDistances {
  float daysToFull;
  float daysToNew;
};
// Days to the next full and new moon by the mean synodic month; both 0 for a rate that is not
// a number.
PhaseDistances phaseDistances(float rate);

// Twilight band of the sun's elevation: 1 day, 2 civil, 3 nautical, 4 astronomical, 0 night.
int twilightStep(float sunElevation);

// Horizontal angle of the scene for an azimuth: fmod(−(A + 180), 360).
float sceneLongitude(float azimuth);

// Tilt of the moon about its z axis for the place's latitude, degrees.
float moonTilt(float latitude);

}  // namespace nocturo
