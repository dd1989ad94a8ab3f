#pragma once

namespace nocturo {

// TT − UTC in seconds: 37 leap seconds (TAI − UTC since 1 January 2017) plus TT − TAI of
// 32.184 s. The coefficient files are made on TT, so a UTC moment reaches their day scale by
// adding this; it changes only when a leap second is announced. Every use of TT − UTC in the
// app and in its file producer's checks takes it from here.
inline constexpr float kTTMinusUTCSeconds = 69.184f;

}  // namespace nocturo
