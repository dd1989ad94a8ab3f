// Line breaking and measuring with the back end's font, without drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/gl/FontFace.hpp"
#include "platform/gl/TextLayout.hpp"

namespace nocturo {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = FontFace::load(FontFace::kTextPath);
    if (!loaded) GTEST_SKIP() << loaded.error();
    font.emplace(std::move(*loaded));
  }
  // Lines from the first glyph's to the last glyph's baseline, empty lines included.
  size_t lineCount(const std::string& text, float width) {
    auto glyphs = layoutText(*font, text, 20, {0, 0, width, 400}, TextAlign::UpperLeft);
    if (glyphs.empty()) return 0;
    float span = glyphs.front().baseline - glyphs.back().baseline;
    return static_cast<size_t>(std::lround(span / font->lineHeight(20))) + 1;
  }
  std::optional<FontFace> font;
};

TEST_F(TextLayoutTest, BreaksAtNewlinesAndBeforeWordsThatWouldNotFit) {
  const float oneWord = measureText(*font, "Yokohama", 20).width;
  struct Case {
    const char* name;
    std::string text;
    float width;
    size_t lines;
  } cases[] = {
      {"fits", "Yokohama Tokyo", 1000, 1},
      {"explicit break", "Yokohama\nTokyo", 1000, 2},
      {"CRLF break, empty line kept", "Yokohama\r\n\r\nTokyo", 1000, 3},
      {"wraps before the word that crosses the edge", "Yokohama Yokohama Yokohama", oneWord * 2.5f, 2},
      {"a word wider than the box stays whole", "Yokohama", oneWord / 2, 1},
      {"no width: no wrapping", "Yokohama Yokohama Yokohama", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lineCount(c.text, c.width), c.lines);
  }
}

TEST_F(TextLayoutTest, MeasureGrowsWithTextAndLines) {
  TextExtent one = measureText(*font, "Tokyo", 20);
  TextExtent two = measureText(*font, "Tokyo\nTokyo Tokyo", 20);
  EXPECT_GT(one.width, 20);
  EXPECT_LT(one.width, 80);
  EXPECT_NEAR(one.height, 20 * 1.16, 2);  // DejaVu Sans's ascent plus descent, per em
  EXPECT_GT(two.width, 2 * one.width);
  EXPECT_NEAR(two.height - one.height, font->lineHeight(20), 0.01);
  EXPECT_EQ(measureText(*font, "", 20).width, 0);
}

}  // namespace
}  // namespace nocturo
