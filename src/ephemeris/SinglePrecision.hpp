#pragma once

namespace nocturo {

// The constants of the app's single-precision astronomy: π/180, 180/π and π rounded to float.
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;
inline constexpr float kPi = 3.1415927f;

}  // namespace nocturo
