#pragma once
#include "core/DateTime.hpp"
#include "core/Vector.hpp"

namespace nocturo {

// Julian centuries from J2000.0 of 0 h UT of the moment's UTC date.
float julianCenturiesOfDate(const CivilTime& utc);

// Greenwich mean sidereal time in hours for a UTC moment and its T.
float greenwichSiderealHours(const CivilTime& utc, float T);

struct HorizonAngles {
  float elevation;  // degrees, −90..90
  float azimuth;    // degrees from north through east, 0 up to below 360
};

// Equatorial (RA hours, Dec degrees) to horizon coordinates for a place (degrees, east and
// north positive) at a UTC moment whose T is given.
HorizonAngles equatorialToHorizon(float RA, float Dec, float _lon, float _lat, const CivilTime& _target_time, float T);
// The same at a given Greenwich sidereal time, and its elevation alone (the search needs no
// azimuth); both share one order of operations, so the elevations agree to the bit.
HorizonAngles horizonAtSiderealTime(float RA, float Dec, float _lon, float _lat, float thetaG);
float elevationAtSiderealTime(float RA, float Dec, float _lon, float _lat, float thetaG);

struct EclipticAngles {
  float latitude;   // β, degrees
  float longitude;  // λ, degrees, −180..180
};

// Equatorial to ecliptic coordinates of date, with the IAU 2006 obliquity at T.
EclipticAngles equatorialToEcliptic(float RA, float Dec, float T);

// A point of the sphere of the given radius in scene coordinates (y up; lon turns from +x
// toward +z).
Vector3 GPSLocation(float lat, float lon, float radius);

}  // namespace nocturo
