#pragma once
#include <string>
#include <vector>

namespace nocturo::ephemgen {

// Interval length (whole days) and number of Chebyshev terms of each body's series.
struct FitPlan {
  int sunDays = 16;
  int sunOrders = 6;
  int moonDays = 4;
  int moonOrders = 8;
};

// Interval bounds 1, 1+L, 1+2L… until the last one passes the end of the year on the day
// scale (367 in a common year, 368 in a leap year), so that every UTC moment of the year,
// with its TT offset, lies inside an interval.
std::vector<int> intervalBounds(int year, int days);

// The text of loc_<year>.csv: a comment line, the four index lines and one "sun" and one
// "moon" line per order, each with a (RA hours, Dec degrees, distance) triple per interval.
// Numbers are the shortest text that reads back as the same 32-bit float.
std::string generateYearFile(int year, const FitPlan& plan = {});

}  // namespace nocturo::ephemgen
