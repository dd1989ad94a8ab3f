#pragma once
#include <functional>
#include <optional>

#include "core/DateTime.hpp"

namespace nocturo {

// The moon's phase rate at a moment (0 new, 0.5 full, in [0, 1)); empty where the ephemeris
// files hold no data.
using PhaseRateSampler = std::function<std::optional<float>(const DateTime&)>;

enum class PhaseEvent { Full, New };

// The first moment after `from` at which the phase rate reaches the event's value (0.5 for a
// full moon, the wrap from just below 1 to 0 for a new moon), found on the sampler itself: a
// bracket around `estimate` (the mean-month guess) widened a day at a time, then bisection
// down to a second. Empty when a sample the bracket or the bisection needs has no data, or no
// bracket is found within a few days of the estimate.
std::optional<DateTime> findPhaseMoment(PhaseEvent event, const DateTime& from, const DateTime& estimate,
                                        const PhaseRateSampler& rateAt);

// The moment a phase search gives, to the nearest whole minute.
DateTime nearestMinute(const DateTime& moment);

}  // namespace nocturo
