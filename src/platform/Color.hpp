#pragma once

namespace nocturo {

// RGBA in 0..1 floats, as materials and cameras take them.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
};

}  // namespace nocturo
