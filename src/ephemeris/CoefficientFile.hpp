#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/CoefficientSet.hpp"
#include "core/Result.hpp"

namespace nocturo {

// Cache name in the data directory, and the path below the data server's base URL.
std::string coefficientCacheName(int year);   // "loc_2025_local.csv"
std::string coefficientServerPath(int year);  // "datafile/loc_2025.csv"

// A year file is about 40 KB; anything much larger is not one, and is neither downloaded nor
// read from the cache.
inline constexpr size_t kMaxCoefficientFileBytes = 1u << 20;

// Interval bounds a file may hold, on the ephemeris day scale. A year spans days 1 to 367;
// a file may reach some way into the neighbouring years, never further than this.
inline constexpr int kLowestDayBound = -400;
inline constexpr int kHighestDayBound = 800;

// Parses the lines of a coefficient file. A file that the evaluation could not use — a
// missing index line, an index line shorter than its count, a negative count, a bound outside
// kLowestDayBound..kHighestDayBound, an end array shorter than its start array, no "sun" or
// "moon" line, a coefficient line too short for its intervals, a check line (see FileCheck)
// that does not match — is an error naming the first fault. Cells that are not numbers read
// as 0. Whether the content is a plausible year is checked apart (CoefficientCheck).
Result<CoefficientSet> parseCoefficientLines(const std::vector<std::string>& lines);
// The same for the whole text, with line ends CR LF, LF or CR; blank lines cost nothing.
Result<CoefficientSet> parseCoefficientText(std::string_view text);

}  // namespace nocturo
