#pragma once
#include <optional>
#include <vector>

#include "ephemeris/CoefficientSet.hpp"

namespace nocturo {

// One body's series evaluated at a moment.
struct SeriesValue {
  float ra;    // right ascension, hours, 0 or more
  float dec;   // declination, degrees
  float dist;  // distance in the file's unit (km for the moon, AU for the sun, in the files
               // nocturo-ephemgen makes), or −1 without a distance series
};

// Evaluates a body's Chebyshev series at t on the ephemeris day scale, in single precision in
// one fixed order of operations. The first interval in file order with A ≤ t ≤ B wins.
// A moment outside every interval (or inside only an interval whose bounds are equal) has no
// data: the result is empty rather than the infinite argument such an interval would give.
std::optional<SeriesValue> _calcAngles(float t, const std::vector<int>& _A, const std::vector<int>& _B,
                                       const FloatGrid& _Ra_CN, const FloatGrid& _Dec_CN,
                                       const FloatGrid* _Dist_CN);
// The same with the interval found through a prepared index; the result is identical.
std::optional<SeriesValue> _calcAngles(float t, const std::vector<int>& _A, const std::vector<int>& _B,
                                       const IntervalIndex& index, const FloatGrid& _Ra_CN,
                                       const FloatGrid& _Dec_CN, const FloatGrid* _Dist_CN);
// The series of one given interval at t, whether or not an earlier interval holds t (used to
// check every interval of a file at load); empty for an interval that does not exist or whose
// bounds are equal.
std::optional<SeriesValue> evaluateInterval(float t, size_t interval, const std::vector<int>& _A,
                                            const std::vector<int>& _B, const FloatGrid& _Ra_CN,
                                            const FloatGrid& _Dec_CN, const FloatGrid* _Dist_CN);

}  // namespace nocturo
