#pragma once
#include <functional>
#include <optional>

#include "core/DateTime.hpp"

namespace nocturo {

// The moon's east elongation along the ecliptic at a moment (degrees, 0 up to below 360);
// empty without data.
using ElongationSampler = std::function<std::optional<float>(const DateTime&)>;

// The moment nearest to `from`, in the given direction (+1 later, −1 earlier) and within
// `maxDays`, at which the moon's east elongation passes `elongation` (0 new, 180 full):
// hourly steps to the hour the elongation passes it, then halving to the second. The
// elongation grows by about 12° a day, so an hour's step cannot pass over a phase. Empty
// when no data or no such moment lies within reach.
std::optional<DateTime> findLunarPhase(const DateTime& from, int direction, float elongation,
                                       const ElongationSampler& sample, double maxDays = 31);

}  // namespace nocturo
