#pragma once

namespace nocturo {

// π/180, 180/π and π rounded to float: every position is pinned to these single-precision
// values, not to the exact constants.
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;
inline constexpr float kPi = 3.1415927f;

}  // namespace nocturo
