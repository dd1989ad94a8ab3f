#pragma once
#include <cstddef>
#include <vector>

namespace nocturo {

// Row-major [interval, order] grid of 32-bit floats.
class FloatGrid {
 public:
  FloatGrid() = default;
  FloatGrid(size_t rows, size_t columns) : rows_(rows), columns_(columns), cells_(rows * columns, 0.0f) {}

  size_t rows() const { return rows_; }
  size_t columns() const { return columns_; }
  bool empty() const { return cells_.empty(); }
  float& at(size_t row, size_t column) { return cells_[row * columns_ + column]; }
  float at(size_t row, size_t column) const { return cells_[row * columns_ + column]; }
  const float* row(size_t r) const { return cells_.data() + r * columns_; }

 private:
  size_t rows_ = 0;
  size_t columns_ = 0;
  std::vector<float> cells_;
};

// Where to look up the interval of a moment. When the intervals are in ascending order with
// no overlap (each ends at or before the next begins), the first one in file order that holds
// t is also the first whose end is not below t, which a binary search finds; otherwise the
// search walks them in file order.
struct IntervalIndex {
  bool ascending = false;
  std::vector<float> starts, ends;

  static IntervalIndex of(const std::vector<int>& A, const std::vector<int>& B);
  // Index of the first interval with A ≤ t ≤ B and A ≠ B, or −1.
  long find(float t, const std::vector<int>& A, const std::vector<int>& B) const;
};

// The parsed content of one year's coefficient file: interval bounds on the ephemeris day
// scale (days of the year in TT) and the Chebyshev coefficients of right ascension (hours),
// declination (degrees) and, for the moon, distance (km in the files nocturo-ephemgen makes).
struct CoefficientSet {
  int year = 0;
  std::vector<int> A_sun, B_sun, A_moon, B_moon;
  FloatGrid RA_CN_sun, Dec_CN_sun;
  FloatGrid RA_CN_moon, Dec_CN_moon, Dist_CN_moon;
  // The sun's distance cells (AU), read only to check a file at load: a sun series far from
  // 1 AU is not a real file. The sun is evaluated without a distance series. A cell the line
  // does not have (the last interval's may be missing) is NaN.
  FloatGrid sunDistanceCells;
  IntervalIndex sunIntervals, moonIntervals;
};

}  // namespace nocturo
