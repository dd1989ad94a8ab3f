#pragma once
#include <string>
#include <vector>

#include "ephemeris/CoefficientSet.hpp"
#include "platform/Result.hpp"

namespace nocturo {

// Cache name in the data directory, and the path below the data server's base URL.
std::string coefficientCacheName(int year);   // "loc_2025_local.csv"
std::string coefficientServerPath(int year);  // "datafile/loc_2025.csv"

// Parses the lines of a coefficient file. A file that the evaluation could not use — a
// missing index line, an index line shorter than its count, a negative count, an end array
// shorter than its start array, no "sun" or "moon" line, a coefficient line too short for its
// intervals — is an error naming the first fault. Cells that are not numbers read as 0.
Result<CoefficientSet> parseCoefficientLines(const std::vector<std::string>& lines);

}  // namespace nocturo
