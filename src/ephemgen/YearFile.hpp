#pragma once
#include <string>
#include <vector>

#include "core/Result.hpp"

namespace nocturo::ephemgen {

// Interval length (whole days) and number of Chebyshev terms of each body's series.
struct FitPlan {
  int sunDays = 16;
  int sunOrders = 6;
  int moonDays = 4;
  int moonOrders = 8;
};

// The years a file can be made for: the lead interval reaches back into the previous
// December and the last interval into the next January, and ERFA's sun and moon models are
// made for 1900–2100.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2098;

// The first interval of every file, before the regular ones: days −2 to 1, the last days of
// the previous year, so that a rise/set search from early on 1 January finds its crossings
// in this year's file when the previous year's cannot be had.
inline constexpr int kLeadStart = -2;

// The regular interval bounds 1, 1+L, 1+2L… until the last one passes the end of the year on
// the day scale (367 in a common year, 368 in a leap year), so that every UTC moment of the
// year, with its TT offset, lies inside an interval. The last one reaches a few days into the
// next year (369 for the shipped plan), which a search across 31 December uses.
std::vector<int> intervalBounds(int year, int days);

// The text of loc_<year>.csv: a comment line, the four index lines, one "sun" and one "moon"
// line per order, each with a (RA hours, Dec degrees, distance) triple per interval (the lead
// interval first), and the check line (FileCheck) last. Numbers are the shortest text that
// reads back as the same 32-bit float. An error when ERFA does not cover the year.
Result<std::string> generateYearFile(int year, const FitPlan& plan = {});

}  // namespace nocturo::ephemgen
