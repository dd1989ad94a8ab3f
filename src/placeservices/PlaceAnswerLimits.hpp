#pragma once
#include "platform/Json.hpp"

namespace nocturo {

// A geocoding answer for a city is a few kilobytes; anything near a megabyte is not one.
inline constexpr JsonLimits kPlaceAnswerLimits{1u << 20, 32};

}  // namespace nocturo
