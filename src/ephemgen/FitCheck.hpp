#pragma once
#include <string>

#include "ephemeris/CoefficientSet.hpp"

namespace nocturo::ephemgen {

// Largest differences, in arcseconds, between a year's series evaluated by the app's own
// single-precision code and ERFA at the same moment.
struct FitErrors {
  double sunRaCosDec = 0, sunDec = 0, moonRaCosDec = 0, moonDec = 0;
  int samples = 0;
  int noData = 0;     // moments no interval covered
  std::string error;  // ERFA's first failure, which ends the check; empty when there was none
};

// Checks every stepMinutes of the year, from 0 h UTC on 1 January to the last minute of
// 31 December, on the day scale with TT − UTC of kTTMinusUTCSeconds.
FitErrors measureFitErrors(const CoefficientSet& set, int year, double stepMinutes);
// The same over any stretch of the year's day scale, for the days a file holds past the
// year's ends.
FitErrors measureFitErrorsOnDays(const CoefficientSet& set, int year, double fromDay, double toDay, double stepMinutes);

}  // namespace nocturo::ephemgen
