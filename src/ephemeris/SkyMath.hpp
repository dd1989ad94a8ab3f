#pragma once
#include "core/DateTime.hpp"

namespace nocturo {

// Day of the year (1 on 1 January) by the single-precision formula the positions are pinned
// to; it counts every year divisible by 4 as a leap year (so 2100 gets a 29 February).
int dayOfYearFormula(const CivilTime& utc);
// The number of days the formula gives a year: 366 for every year divisible by 4, else 365.
int daysInYearFormula(int year);

// A UTC moment on the ephemeris day scale: day of the year in TT, 1.0 at 0 h TT on 1 January.
// dT is TT − UTC in seconds. Fractions of a second do not count.
float ephemerisDay(const CivilTime& utc, float dT);
// The same moment on the day scale of another year's file, the days counted on from that
// year's 1 January: 1 January of the next year is day 366 (367 after a leap year) and
// 31 December of the previous year day 0, so that a file whose intervals reach past its
// year's ends serves the samples a rise/set search takes there. For fileYear equal to the
// moment's year this is ephemerisDay to the bit.
float ephemerisDayOnYear(const CivilTime& utc, int fileYear, float dT);

// The moon's phase rate from the ecliptic longitudes (degrees): 0 new, 0.5 full, in [0, 1).
float phaseRate(float sunLongitude, float moonLongitude);

struct PhaseDistances {
  float daysToFull;  // days
  float daysToNew;   // days
};
// Days to the next full and new moon by the mean synodic month; both 0 for a rate that is not
// a number.
PhaseDistances phaseDistances(float rate);

// Twilight band of the sun's elevation (degrees): 1 day, 2 civil, 3 nautical,
// 4 astronomical, 0 night.
int twilightStep(float sunElevation);

// Horizontal angle of the scene for an azimuth, degrees: fmod(−(A + 180), 360).
float sceneLongitude(float azimuth);

// Tilt of the moon about its z axis for the place's latitude, degrees.
float moonTilt(float latitude);

}  // namespace nocturo
