#pragma once
#include "ephemeris/CoefficientSet.hpp"

namespace nocturo::ephemgen {

// Largest differences, in arcseconds, between a year's series evaluated by the app's own
// single-precision code and ERFA at the same moment.
struct FitErrors {
  double sunRaCosDec = 0, sunDec = 0, moonRaCosDec = 0, moonDec = 0;
  int samples = 0;
  int noData = 0;  // moments no interval covered
};

// Checks every stepMinutes of the year, from 0 h UTC on 1 January to the last minute of
// 31 December, on the day scale with TT − UTC of 69.184 s.
FitErrors measureFitErrors(const CoefficientSet& set, int year, double stepMinutes);

}  // namespace nocturo::ephemgen
