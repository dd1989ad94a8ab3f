#pragma once
#include <string_view>

#include "platform/Backend.hpp"

namespace nocturo {

// A fixed-advance font: every code point is half the font size wide and a line is 1.2 font
// sizes high, so that layout in tests and scripted runs comes out the same on every machine.
class HeadlessTextMetrics final : public TextMetrics {
 public:
  static constexpr float kAdvance = 0.5f;     // × font size, per code point
  static constexpr float kLineHeight = 1.2f;  // × font size, per line
  TextExtent measure(std::string_view utf8, int fontSize) const override;
};

}  // namespace nocturo
