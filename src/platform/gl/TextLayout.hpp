#pragma once
#include <string_view>
#include <vector>

#include "platform/Backend.hpp"
#include "platform/DrawList.hpp"

namespace nocturo {

class FontFace;

struct PlacedGlyph {
  int glyph = 0;
  float penX = 0;     // pixels, whole numbers so glyphs sit on the pixel grid
  float baseline = 0; // pixels, y up
};

// Lays UTF-8 text into a rectangle: lines break at "\n" and, when a word would cross the
// rectangle's right edge, before that word (a single word wider than the rectangle stays
// whole); the block of lines is aligned as asked. Nothing is clipped here.
std::vector<PlacedGlyph> layoutText(const FontFace& font, std::string_view utf8, int pixelSize,
                                    const ScreenRect& rect, TextAlign align);

// Width of the longest line and height of all lines, unwrapped: what layout code measures
// with before it has a rectangle.
TextExtent measureText(const FontFace& font, std::string_view utf8, int pixelSize);

}  // namespace nocturo
