#include "ephemeris/CoefficientFile.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/DecimalText.hpp"
#include "ephemeris/FileCheck.hpp"

namespace nocturo {
namespace {

// The cells are views into the line, so the line must outlive them. Empty cells are kept ("a,,b"
// gives three), which keeps cell positions fixed, and even an empty line gives one cell, so
// cells[0] exists.
std::vector<std::string_view> splitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    cells.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Decimal integer with optional sign and surrounding white space; anything else is 0.
int indexCell(std::string_view cell) {
  cell = trim(cell);
  // std::from_chars accepts a leading minus but not a plus, so the plus is taken off first.
  if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The end test refuses trailing characters: "12x" stops at the x and reads as 0, as does a
  // number too large for int.
  return ec == std::errc() && end == cell.data() + cell.size() && !cell.empty() ? value : 0;
}

// Decimal floating point with "." and optional sign and exponent; anything else (including
// "inf", "nan" and values beyond float range) is 0.
float coefficientCell(std::string_view cell) {
  cell = trim(cell);
  bool negative = false;
  if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
    negative = cell.front() == '-';
    cell.remove_prefix(1);
  }
  if (cell.empty() || !(std::isdigit(static_cast<unsigned char>(cell.front())) || cell.front() == '.'))
    return 0.0f;
  float value = 0;
  auto [end, ec] = readDecimal(cell.data(), cell.data() + cell.size(), value);
  if (ec != std::errc() || end != cell.data() + cell.size()) return 0.0f;
  return negative ? -value : value;
}

// The optionals tell a line that never came (no value) from one that came with a count of 0 (an
// empty vector); finish() refuses only the first.
struct IndexLines {
  std::optional<std::vector<int>> A_sun, B_sun, A_moon, B_moon;
  std::optional<std::vector<int>>* find(std::string_view kind) {
    if (kind == "A_sun") return &A_sun;
    if (kind == "B_sun") return &B_sun;
    if (kind == "A_moon") return &A_moon;
    if (kind == "B_moon") return &B_moon;
    return nullptr;
  }
};

// Cells are the kind, the count, then the bounds; cells beyond the count are ignored.
// "A_sun,2,1,9" gives {1, 9}, while a count of 3 there would need five cells and is an error.
Result<std::vector<int>> readIndexLine(const std::vector<std::string_view>& cells) {
  int count = cells.size() > 1 ? indexCell(cells[1]) : 0;
  if (count < 0) return Error{"negative count " + std::to_string(count)};
  // The count is checked against the cells present before anything is allocated.
  if (static_cast<size_t>(count) + 2 > cells.size())
    return Error{"count " + std::to_string(count) + " but only " + std::to_string(cells.size() - 2) + " values"};
  std::vector<int> values(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int bound = indexCell(cells[static_cast<size_t>(i) + 2]);
    // A bound that is not a number has already become 0, which lies inside the range and passes
    // here.
    if (bound < kLowestDayBound || bound > kHighestDayBound)
      return Error{"bound " + std::to_string(bound) + " outside " + std::to_string(kLowestDayBound) + ".." +
                   std::to_string(kHighestDayBound)};
    values[static_cast<size_t>(i)] = bound;
  }
  return values;
}

std::vector<float> readCoefficientLine(const std::vector<std::string_view>& cells) {
  // The row keeps the line's own cell numbering, leaving places 0 and 1 at zero, so that the
  // offsets used by checkBody and gridOf are those of the file.
  std::vector<float> row(cells.size());
  for (size_t i = 2; i < cells.size(); ++i) row[i] = coefficientCell(cells[i]);
  return row;
}

Result<bool> checkBody(const char* body, const std::vector<int>& a, const std::vector<int>& b,
                       const std::vector<std::vector<float>>& rows, size_t cellsPerInterval) {
  std::string name(body);
  if (b.size() < a.size()) return Error{"B_" + name + " is shorter than A_" + name};
  if (rows.empty()) return Error{"no \"" + name + "\" line"};
  // Two leading cells plus three per interval, less what the last interval may lack. For 12
  // intervals the sun (2) needs 37 cells and the moon (3) needs 38.
  const size_t need = 2 + 3 * a.size() - (3 - cellsPerInterval);
  for (size_t k = 0; k < rows.size(); ++k)
    if (!a.empty() && rows[k].size() < need)
      return Error{"\"" + name + "\" line " + std::to_string(k) + " has " + std::to_string(rows[k].size()) +
                   " cells, " + std::to_string(need) + " needed"};
  return true;
}

// Column `offset` + 3j of every row; a cell a row lacks is NaN.
FloatGrid gridOf(const std::vector<std::vector<float>>& rows, size_t intervals, size_t offset) {
  // This turns the layout round: a line holds one order for all intervals, whereas a grid row
  // holds all orders of one interval.
  FloatGrid grid(intervals, rows.size());
  for (size_t k = 0; k < rows.size(); ++k)
    for (size_t j = 0; j < intervals; ++j) {
      // Offsets 2, 3 and 4 select right ascension, declination and distance; the distance of
      // interval 2 is in cell 4 + 3 * 2 = 10.
      const size_t cell = offset + 3 * j;
      grid.at(j, k) = cell < rows[k].size() ? rows[k][cell] : std::numeric_limits<float>::quiet_NaN();
    }
  return grid;
}

// Collects the lines of a file in order, then builds the set.
class Parser {
 public:
  Result<bool> line(std::string_view text) {
    // Counts every line from 1, blank and check lines included, so that error messages give the
    // position in the file.
    ++number_;
    // Only the first check line is taken out of the hash; a later one is hashed like ordinary
    // text.
    if (!checkFound_ && looksLikeCheckLine(text)) {
      checkFound_ = true;
      check_ = checkLineValue(text);
      if (!check_) return Error{"line " + std::to_string(number_) + ": damaged check line"};
      return true;
    }
    // Hashing comes before the filter below, since comments and headers count toward the check
    // value too.
    hash_.addLine(text);
    // Only the four index kinds and "sun" / "moon" matter: any other line (comments, blank
    // lines, headers) is passed over before its cells are split.
    if (text.empty() || !(text.starts_with("A_") || text.starts_with("B_") || text.starts_with("sun") ||
                          text.starts_with("moon")))
      return true;
    // The prefix test was only a coarse filter. The whole first cell decides now, so a line
    // starting "sunset," matches no kind and is passed over.
    const std::vector<std::string_view> cells = splitCells(text);
    const std::string_view kind = cells[0];
    // A repeated index line replaces the earlier one, whereas a repeated "sun" or "moon" line is
    // appended as the next order.
    if (auto* slot = index_.find(kind)) {
      auto values = readIndexLine(cells);
      if (!values) return Error{"line " + std::to_string(number_) + " (" + std::string(kind) + "): " + values.error()};
      *slot = std::move(*values);
    } else if (kind == "sun") {
      sunRows_.push_back(readCoefficientLine(cells));
    } else if (kind == "moon") {
      moonRows_.push_back(readCoefficientLine(cells));
    }
    return true;
  }

  Result<CoefficientSet> finish() {
    // Without a check line check_ is empty and this comparison is skipped.
    if (check_ && *check_ != hash_.value()) return Error{"the check line does not match the content"};
    for (const char* name : {"A_sun", "B_sun", "A_moon", "B_moon"})
      if (!*index_.find(name)) return Error{std::string("no ") + name + " line"};
    CoefficientSet set;
    // The loop above has made sure that all four hold a value. Moving them out leaves the parser
    // spent, so finish() is for one call only.
    set.A_sun = std::move(*index_.A_sun);
    set.B_sun = std::move(*index_.B_sun);
    set.A_moon = std::move(*index_.A_moon);
    set.B_moon = std::move(*index_.B_moon);
    // The sun's last distance cell may be missing (it is never evaluated); the moon's may not.
    if (auto ok = checkBody("sun", set.A_sun, set.B_sun, sunRows_, 2); !ok) return Error{ok.error()};
    if (auto ok = checkBody("moon", set.A_moon, set.B_moon, moonRows_, 3); !ok) return Error{ok.error()};
    set.RA_CN_sun = gridOf(sunRows_, set.A_sun.size(), 2);
    set.Dec_CN_sun = gridOf(sunRows_, set.A_sun.size(), 3);
    set.sunDistanceCells = gridOf(sunRows_, set.A_sun.size(), 4);
    set.RA_CN_moon = gridOf(moonRows_, set.A_moon.size(), 2);
    set.Dec_CN_moon = gridOf(moonRows_, set.A_moon.size(), 3);
    set.Dist_CN_moon = gridOf(moonRows_, set.A_moon.size(), 4);
    set.sunIntervals = IntervalIndex::of(set.A_sun, set.B_sun);
    set.moonIntervals = IntervalIndex::of(set.A_moon, set.B_moon);
    return set;
  }

 private:
  IndexLines index_;
  std::vector<std::vector<float>> sunRows_, moonRows_;
  ContentHash hash_;
  bool checkFound_ = false;
  std::optional<uint64_t> check_;
  size_t number_ = 0;
};

}  // namespace

std::string coefficientCacheName(int year) { return "loc_" + std::to_string(year) + "_local.csv"; }
std::string coefficientServerPath(int year) { return "datafile/loc_" + std::to_string(year) + ".csv"; }

Result<CoefficientSet> parseCoefficientLines(const std::vector<std::string>& lines) {
  Parser parser;
  for (const std::string& line : lines)
    if (auto ok = parser.line(line); !ok) return Error{ok.error()};
  return parser.finish();
}

Result<CoefficientSet> parseCoefficientText(std::string_view text) {
  Parser parser;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    if (auto ok = parser.line(text.substr(start, i - start)); !ok) return Error{ok.error()};
    // CR LF counts as one line end. Taken as two, it would add a blank line each time, which would
    // change both the hash and the line numbers.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Handles a last line without a line end. Text that does end with one adds no empty line here,
  // so both forms hash alike.
  if (start < text.size())
    if (auto ok = parser.line(text.substr(start)); !ok) return Error{ok.error()};
  return parser.finish();
}

}  // namespace nocturo
