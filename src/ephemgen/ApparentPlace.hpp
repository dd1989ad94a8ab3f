#pragma once
#include "core/Result.hpp"

namespace nocturo::ephemgen {

// Apparent geocentric place of date (true equator and equinox): right ascension in hours,
// continuous (not wrapped to 0..24), declination in degrees, distance.
struct ApparentPlace {
  double raHours;
  double decDegrees;
  double distance;  // AU for the sun, km for the moon
};

// A TT moment as a two-part Julian date (ERFA's convention: date1 + date2), in days.
struct TTDate {
  double date1;
  double date2;
};

enum class Body { Sun, Moon };

// Sun: Earth from eraEpv00, light time, aberration (eraAb), precession-nutation (eraPnm06a).
// Moon: eraMoon98 with light time and the same rotation; its annual aberration cancels against
// the Earth's motion during the light time, as it does for any geocentric body this close.
// Both models are made for 1900 to 2100: a moment outside that range is an error (eraEpv00's
// status), not a place.
Result<ApparentPlace> apparentPlace(Body body, TTDate tt);

// The TT date of a point of a year's ephemeris day scale (1.0 = 0 h TT on 1 January; the
// scale runs on past the year's ends). An error for a year ERFA's calendar does not take.
Result<TTDate> ephemerisDayToTT(int year, double day);

// TT − UTC in seconds at a UTC calendar moment: ERFA's leap seconds plus 32.184 s. An error
// for a date before UTC began (1960) or not on the calendar. ERFA calls a year more than five
// years past its own release "dubious" (a leap second may have been announced since): that
// still gives the last known value, which is also what the app assumes (kTTMinusUTCSeconds,
// to which this is compared in the tests).
Result<double> ttMinusUtc(int year, int month, int day, double fractionOfDay);

}  // namespace nocturo::ephemgen
