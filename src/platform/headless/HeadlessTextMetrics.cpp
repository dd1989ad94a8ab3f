/*
 * Measures text by counting code points in its longest line and counting its lines, with no font
 * involved. For example, "ab\ncde" at size 20 is 30 wide and 48 high.
 */
#include "platform/headless/HeadlessTextMetrics.hpp"

#include <algorithm>

namespace nocturo {

TextExtent HeadlessTextMetrics::measure(std::string_view utf8, int fontSize) const {
  size_t lines = 1, longest = 0, current = 0;
  for (unsigned char c : utf8) {
    if (c == '\n') {
      ++lines;
      longest = std::max(longest, current);
      current = 0;
    } else if ((c & 0xC0) != 0x80) {  // continuation bytes belong to the code point before them
      ++current;
    }
  }
  // The last line has no newline to close it, so it is compared here.
  longest = std::max(longest, current);
  const float size = static_cast<float>(std::max(fontSize, 0));
  return {static_cast<float>(longest) * kAdvance * size, static_cast<float>(lines) * kLineHeight * size};
}

}  // namespace nocturo
