#pragma once

namespace nocturo::ephemgen {

// Apparent geocentric place of date (true equator and equinox): right ascension in hours,
// continuous (not wrapped to 0..24), declination in degrees, distance.
struct ApparentPlace {
  double raHours;
  double decDegrees;
  double distance;  // AU for the sun, km for the moon
};

// A TT moment as a two-part Julian date (ERFA's convention: date1 + date2).
struct TTDate {
  double date1;
  double date2;
};

enum class Body { Sun, Moon };

// Sun: Earth from eraEpv00, light time, aberration (eraAb), precession-nutation (eraPnm06a).
// Moon: eraMoon98 with light time and the same rotation; its annual aberration cancels against
// the Earth's motion during the light time, as it does for any geocentric body this close.
ApparentPlace apparentPlace(Body body, TTDate tt);

// The TT date of a point of a year's ephemeris day scale (1.0 = 0 h TT on 1 January).
TTDate ephemerisDayToTT(int year, double day);

// TT − UTC in seconds at a UTC calendar moment (leap seconds from ERFA, plus 32.184 s). The
// files are on true TT, so the app's dT should be this value to match them: 69.184 s for every
// moment since 2017 (the app's historical default of 68 s puts the moon up to 0.7" behind).
double ttMinusUtc(int year, int month, int day, double fractionOfDay);

}  // namespace nocturo::ephemgen
