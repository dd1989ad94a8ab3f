/*
 * Finds the interval of the ephemeris day scale that holds a moment and sums its Chebyshev
 * coefficients into right ascension, declination and, if asked, distance. The public functions
 * differ only in how they pick the interval; all end in evaluate, so the arithmetic is the same.
 * An IntervalIndex must be used with the bound lists it was built from.
 */
#include "ephemeris/Series.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ephemeris/SinglePrecision.hpp"

namespace nocturo {

namespace {

// Both bounds are inclusive: with intervals 0–10 and 10–20, a t of 10 gives index 0. An interval
// with equal bounds is passed over and the scan goes on.
long linearFind(float t, const std::vector<int>& A, const std::vector<int>& B) {
  for (size_t i = 0; i < A.size(); ++i)
    if (static_cast<float>(A[i]) <= t && t <= static_cast<float>(B[i]) && A[i] != B[i]) return static_cast<long>(i);
  return -1;
}

std::optional<SeriesValue> evaluate(float t, long found, const std::vector<int>& _A, const std::vector<int>& _B,
                                    const FloatGrid& _Ra_CN, const FloatGrid& _Dec_CN, const FloatGrid* _Dist_CN);

}  // namespace

IntervalIndex IntervalIndex::of(const std::vector<int>& A, const std::vector<int>& B) {
  IntervalIndex index;
  index.ascending = B.size() >= A.size();
  for (size_t i = 0; i < A.size() && index.ascending; ++i) {
    index.starts.push_back(static_cast<float>(A[i]));
    index.ends.push_back(static_cast<float>(B[i]));
    // The binary search needs intervals in order, none empty or overlapping; a shared bound is
    // allowed. One failure turns the index off, and find falls back on the linear scan.
    if (!(index.starts[i] < index.ends[i]) || (i > 0 && index.ends[i - 1] > index.starts[i])) index.ascending = false;
  }
  if (!index.ascending) index.starts.clear(), index.ends.clear();
  return index;
}

long IntervalIndex::find(float t, const std::vector<int>& A, const std::vector<int>& B) const {
  if (!ascending) return linearFind(t, A, B);
  // The first end not below t is the only candidate; on a shared bound that is the earlier
  // interval, as in linearFind. With 0–10 and 12–20, a t of 11 lands on the second, which starts
  // too late, so the result is −1.
  auto it = std::lower_bound(ends.begin(), ends.end(), t);
  if (it == ends.end()) return -1;
  const long i = it - ends.begin();
  return starts[static_cast<size_t>(i)] <= t ? i : -1;
}

std::optional<SeriesValue> _calcAngles(float t, const std::vector<int>& _A, const std::vector<int>& _B,
                                       const FloatGrid& _Ra_CN, const FloatGrid& _Dec_CN,
                                       const FloatGrid* _Dist_CN) {
  return evaluate(t, linearFind(t, _A, _B), _A, _B, _Ra_CN, _Dec_CN, _Dist_CN);
}

std::optional<SeriesValue> evaluateInterval(float t, size_t interval, const std::vector<int>& _A,
                                            const std::vector<int>& _B, const FloatGrid& _Ra_CN,
                                            const FloatGrid& _Dec_CN, const FloatGrid* _Dist_CN) {
  if (interval >= _A.size() || interval >= _B.size() || _A[interval] == _B[interval]) return std::nullopt;
  return evaluate(t, static_cast<long>(interval), _A, _B, _Ra_CN, _Dec_CN, _Dist_CN);
}

std::optional<SeriesValue> _calcAngles(float t, const std::vector<int>& _A, const std::vector<int>& _B,
                                       const IntervalIndex& index, const FloatGrid& _Ra_CN,
                                       const FloatGrid& _Dec_CN, const FloatGrid* _Dist_CN) {
  return evaluate(t, index.find(t, _A, _B), _A, _B, _Ra_CN, _Dec_CN, _Dist_CN);
}

namespace {

std::optional<SeriesValue> evaluate(float t, long found, const std::vector<int>& _A, const std::vector<int>& _B,
                                    const FloatGrid& _Ra_CN, const FloatGrid& _Dec_CN, const FloatGrid* _Dist_CN) {
  if (found < 0 || _Ra_CN.columns() == 0) return std::nullopt;
  const size_t i = static_cast<size_t>(found);

  // The bounds are within a few hundred days (the parse refuses others); the sums are formed
  // wide all the same, so that no pair of ints can overflow before the float conversion.
  const int64_t a = _A[i], b = _B[i];
  // Maps the interval onto −1 to 1: for bounds 0 and 10, t = 2.5 gives −0.5, a theta of 120°.
  // Outside the interval, which evaluateInterval does not rule out, acos gives a NaN.
  const float x = (t + t - static_cast<float>(a + b)) / static_cast<float>(b - a);
  const float theta = std::acos(x);
  const float* raRow = _Ra_CN.row(i);
  const float* decRow = _Dec_CN.row(i);
  const float* distRow = _Dist_CN ? _Dist_CN->row(i) : nullptr;
  float ra = raRow[0];
  float dec = decRow[0];
  float dist = distRow ? distRow[0] : -1.0f;
  const float thetaDegrees = theta * kRadToDeg;
  // The RA grid sets the number of terms for all three series, so the others need at least as many
  // columns.
  const size_t orders = _Ra_CN.columns();
  for (size_t k = 1; k < orders; ++k) {
    // cos(kθ) is T_k(x). The angle goes through degrees, rounded to float at each step: the
    // positions are pinned to this exact single-precision sequence.
    const float tk = std::cos((thetaDegrees * static_cast<float>(k)) * kDegToRad);
    ra += raRow[k] * tk;
    dec += decRow[k] * tk;
    if (distRow) dist += distRow[k] * tk;
  }
  return SeriesValue{ra < 0 ? ra + 24.0f : ra, dec, dist};
}

}  // namespace

}  // namespace nocturo
