#pragma once
#include <optional>
#include <vector>

#include "ephemeris/CoefficientSet.hpp"

namespace nocturo {

// Right ascension (hours, 0 or more), declination (degrees) and distance (file unit, or −1
// without a distance series) of one body.
struct SeriesValue {
  float ra;
  float dec;
  float dist;
};

// Evaluates a body's Chebyshev series at t on the ephemeris day scale, in single precision in
// the app's fixed order of operations. The first interval in file order with A ≤ t ≤ B wins.
// A moment outside every interval (or inside only an interval whose bounds are equal) has no
// data: the result is empty rather than the infinite argument such an interval would give.
std::optional<SeriesValue> _calcAngles(float t, const std::vector<int>& _A, const std::vector<int>& _B,
                                       const FloatGrid& _Ra_CN, const FloatGrid& _Dec_CN,
                                       const FloatGrid* _Dist_CN);
// The same with the interval found through a prepared index; the result is identical.
std::optional<SeriesValue> _calcAngles(float t, const std::vector<int>& _A, const std::vector<int>& _B,
                                       const IntervalIndex& index, const FloatGrid& _Ra_CN,
                                       const FloatGrid& _Dec_CN, const FloatGrid* _Dist_CN);

}  // namespace nocturo
