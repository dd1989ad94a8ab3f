#include "platform/gl/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/gl/FontFace.hpp"
#include "platform/gl/Utf8.hpp"

namespace nocturo {
namespace {

struct Line {
  std::vector<int> glyphs;
  std::vector<float> offsets;  // pen x of each glyph from the line's start
  float width = 0;
};

// Greedy breaking of one paragraph at spaces; maxWidth <= 0 means no breaking. Spaces at a
// break and at the paragraph's end take no room.
void breakParagraph(const FontFace& font, const std::vector<char32_t>& text, size_t begin, size_t end,
                    int size, float maxWidth, std::vector<Line>& lines) {
  float space = font.advance(font.glyph(U' '), size);
  Line line;
  size_t i = begin;
  while (i < end) {
    size_t spaces = 0;
    while (i < end && (text[i] == U' ' || text[i] == U'\t')) ++spaces, ++i;
    if (i == end) break;
    Line word;
    int previous = -1;
    for (; i < end && text[i] != U' ' && text[i] != U'\t'; ++i) {
      int g = font.glyph(text[i]);
      if (previous >= 0) word.width += font.kerning(previous, g, size);
      word.glyphs.push_back(g);
      word.offsets.push_back(word.width);
      word.width += font.advance(g, size);
      previous = g;
    }
    float gap = static_cast<float>(spaces) * space;
    if (maxWidth > 0 && !line.glyphs.empty() && line.width + gap + word.width > maxWidth) {
      lines.push_back(std::move(line));
      line = Line{};
      gap = 0;
    }
    float start = line.width + gap;
    for (size_t k = 0; k < word.glyphs.size(); ++k) {
      line.glyphs.push_back(word.glyphs[k]);
      line.offsets.push_back(start + word.offsets[k]);
    }
    line.width = start + word.width;
  }
  lines.push_back(std::move(line));
}

std::vector<Line> breakLines(const FontFace& font, std::string_view utf8, int size, float maxWidth) {
  std::vector<char32_t> text = decodeUtf8(utf8);
  std::vector<Line> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != U'\n') continue;
    size_t end = i;
    if (end > start && text[end - 1] == U'\r') --end;
    breakParagraph(font, text, start, end, size, maxWidth, lines);
    start = i + 1;
  }
  return lines;
}

bool isUpper(TextAlign a) { return a == TextAlign::UpperLeft || a == TextAlign::UpperCenter || a == TextAlign::UpperRight; }
bool isLower(TextAlign a) { return a == TextAlign::LowerLeft || a == TextAlign::LowerCenter || a == TextAlign::LowerRight; }
bool isLeft(TextAlign a) { return a == TextAlign::UpperLeft || a == TextAlign::MiddleLeft || a == TextAlign::LowerLeft; }
bool isRight(TextAlign a) { return a == TextAlign::UpperRight || a == TextAlign::MiddleRight || a == TextAlign::LowerRight; }

}  // namespace

std::vector<PlacedGlyph> layoutText(const FontFace& font, std::string_view utf8, int pixelSize,
                                    const ScreenRect& rect, TextAlign align) {
  std::vector<PlacedGlyph> placed;
  if (pixelSize <= 0 || utf8.empty()) return placed;
  std::vector<Line> lines = breakLines(font, utf8, pixelSize, rect.width);
  float lineHeight = font.lineHeight(pixelSize);
  float ascent = font.ascent(pixelSize);
  float descent = font.descent(pixelSize);
  // The block runs from the first line's ascent to the last line's descent.
  float block = ascent + descent + lineHeight * static_cast<float>(lines.size() - 1);
  float top = isUpper(align) ? rect.y + rect.height
              : isLower(align) ? rect.y + block
                               : rect.y + (rect.height + block) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    float baseline = std::round(top - ascent - lineHeight * static_cast<float>(i));
    float x = isLeft(align) ? rect.x : isRight(align) ? rect.x + rect.width - line.width : rect.x + (rect.width - line.width) / 2;
    x = std::round(x);
    for (size_t k = 0; k < line.glyphs.size(); ++k) placed.push_back({line.glyphs[k], std::round(x + line.offsets[k]), baseline});
  }
  return placed;
}

TextExtent measureText(const FontFace& font, std::string_view utf8, int pixelSize) {
  if (pixelSize <= 0 || utf8.empty()) return {};
  std::vector<Line> lines = breakLines(font, utf8, pixelSize, 0);
  float width = 0;
  for (const Line& l : lines) width = std::max(width, l.width);
  float height = font.ascent(pixelSize) + font.descent(pixelSize) +
                 font.lineHeight(pixelSize) * static_cast<float>(lines.size() - 1);
  return {width, height};
}

}  // namespace nocturo
