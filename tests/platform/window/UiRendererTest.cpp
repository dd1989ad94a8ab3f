// The 2D half of the window's renderer: quads, pictures, icons and text, read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ostream>

#include "WindowFixture.hpp"
#include "platform/gl/FontFace.hpp"
#include "platform/gl/TextLayout.hpp"

namespace nocturo {
namespace {

using UiRendererTest = WindowFixture;

// Draws 2D items in otherwise empty lists and checks the frame that comes back. quad makes a plain
// white item over a rectangle with the whole screen as its clip; a test turns it into a picture,
// text or an icon by setting further fields, and passes the list to drawAndRead. Single points are
// compared through at, and text is judged by brightBox, the box round its bright pixels.
// Coordinates count from the bottom left, with y upwards.
struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
};

// Within a few levels: linear filtering blends a little of the neighbouring texel in.
::testing::AssertionResult near(Rgb actual, Rgb expected) {
  // Returning a result object instead of a bool lets a failed check print both colours.
  if (std::abs(actual.r - expected.r) <= 8 && std::abs(actual.g - expected.g) <= 8 && std::abs(actual.b - expected.b) <= 8)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

Rgb at(const Image& image, int x, int yUp) {
  const uint8_t* p = WindowFixture::pixel(image, x, yUp);
  return {p[0], p[1], p[2]};
}

UiDraw quad(ScreenRect rect, Color color = Color::white()) {
  UiDraw d;
  d.rect = rect;
  d.clip = WindowFixture::wholeScreen();
  d.color = color;
  return d;
}

// Bounding box of the pixels brighter than half, in screen pixels (y up).
struct Box {
  // The sides start inverted, so the first bright pixel sets all four, and a box that met none
  // keeps right below left, which is what empty tests.
  int left = INT_MAX, bottom = INT_MAX, right = INT_MIN, top = INT_MIN;
  bool empty() const { return right < left; }
};

Box brightBox(const Image& image) {
  Box b;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (at(image, x, y).g > 128) {
        // Both ends are included, so a width is right − left + 1.
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.bottom = std::min(b.bottom, y), b.top = std::max(b.top, y);
      }
  return b;
}

TEST_F(UiRendererTest, PictureQuadShowsThePictureUprightAndFollowsUpdateAndDestroy) {
  // 2 × 2: red, green over blue, white (rows top to bottom).
  auto picture = std::make_shared<Image>(Image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
  auto yellow = std::make_shared<Image>(Image{1, 1, {255, 255, 0, 255}});
  const ScreenRect rect{100, 80, 100, 80};
  UiDraw item = quad(rect);
  // The number 7 ties the item to the texture commands below.
  item.texture = 7;
  struct Case {
    const char* name;
    TextureCommand command;
    Rgb topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {"created", {TextureCommand::Op::Create, 7, picture}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
      {"updated", {TextureCommand::Op::Update, 7, yellow}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0}},
      // Gone: the item is drawn in its colour alone.
      {"destroyed", {TextureCommand::Op::Destroy, 7, nullptr}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
  };
  // The cases build on one another and must run in this order: the backend keeps texture 7 from
  // frame to frame, so the update needs the create before it, and the destroy is checked on a
  // texture that was there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = emptyList();
    list.textures.push_back(c.command);
    list.ui.push_back(item);
    Image frame = drawAndRead(list);
    // Texel centres sit a quarter of the way in from each edge.
    EXPECT_TRUE(near(at(frame, 125, 140), c.topLeft));
    EXPECT_TRUE(near(at(frame, 175, 140), c.topRight));
    EXPECT_TRUE(near(at(frame, 125, 100), c.bottomLeft));
    EXPECT_TRUE(near(at(frame, 175, 100), c.bottomRight));
    EXPECT_EQ(at(frame, 90, 120), (Rgb{0, 0, 0})) << "outside the rectangle";
  }
}

TEST_F(UiRendererTest, QuadsTurnAboutTheirPivotAndStayInsideTheirClip) {
  struct Point {
    int x, y;
  };
  struct Case {
    const char* name;
    ScreenRect rect, clip;
    float rotation;
    Vector2 pivot;
    // For the quarter turn about the centre (150, 110), the 100 × 20 bar covers x 140 to 160 and y
    // 60 to 160, so (150, 150) is filled and (105, 110) is not. About the corner (100, 100) it
    // covers x 80 to 100 and y 100 to 200, which holds (95, 190).
    std::vector<Point> filled, empty;
  } cases[] = {
      {"plain", {100, 100, 100, 20}, wholeScreen(), 0, {0.5f, 0.5f}, {{105, 110}, {195, 110}}, {{150, 125}, {95, 110}}},
      {"a quarter turn about the centre stands it upright",
       {100, 100, 100, 20}, wholeScreen(), 90, {0.5f, 0.5f}, {{150, 150}, {150, 70}}, {{105, 110}, {195, 110}}},
      // About the bottom-left corner, counter-clockwise: it now points up from (100, 100).
      {"a quarter turn about a corner", {100, 100, 100, 20}, wholeScreen(), 90, {0, 0}, {{95, 190}}, {{150, 110}, {105, 90}}},
      {"clipped to the left half of its rectangle", {100, 100, 100, 20}, {0, 0, 150, 240}, 0, {0.5f, 0.5f},
       {{140, 110}}, {{160, 110}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = emptyList();
    UiDraw item = quad(c.rect);
    item.clip = c.clip;
    item.rotationDegrees = c.rotation;
    item.pivot = c.pivot;
    list.ui.push_back(item);
    Image frame = drawAndRead(list);
    // The points lie at least 5 pixels inside or outside an edge, so exact colours can be asked
    // for.
    for (Point p : c.filled) EXPECT_EQ(at(frame, p.x, p.y), (Rgb{255, 255, 255})) << p.x << "," << p.y;
    for (Point p : c.empty) EXPECT_EQ(at(frame, p.x, p.y), (Rgb{0, 0, 0})) << p.x << "," << p.y;
  }
}

TEST_F(UiRendererTest, TextRunSitsInItsRectangleAsAligned) {
  auto font = FontFace::load(FontFace::kTextPath);
  if (!font) GTEST_SKIP() << font.error();
  const ScreenRect rect{40, 80, 240, 80};
  const int size = 32;
  // The expected places are worked out from this measured size, so they follow the installed font
  // instead of fixed pixel values.
  const TextExtent extent = measureText(*font, "Nocturo", size);
  struct Case {
    const char* name;
    TextAlign align;
    // The box is 240 × 80 at (40, 80), so centred text has its middle at y = 120 and starts half
    // the leftover width in from x = 40.
    float expectedLeft;    // of the ink, within a few pixels (side bearings)
    float expectedMiddleY; // of the ink
  } cases[] = {
      {"middle centre", TextAlign::MiddleCenter, rect.x + (rect.width - extent.width) / 2, rect.y + rect.height / 2},
      {"upper left", TextAlign::UpperLeft, rect.x, rect.y + rect.height - extent.height / 2},
      {"lower right", TextAlign::LowerRight, rect.x + rect.width - extent.width, rect.y + extent.height / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = emptyList();
    UiDraw text = quad(rect);
    text.kind = UiDraw::Kind::Text;
    text.text = "Nocturo";
    text.fontSize = size;
    text.align = c.align;
    list.ui.push_back(text);
    Box ink = brightBox(drawAndRead(list));
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.left, c.expectedLeft, 4);
    EXPECT_NEAR(ink.right - ink.left + 1, extent.width, 6);
    // Capitals fill about 0.73 em of DejaVu Sans; the ink's middle is near the line's.
    EXPECT_NEAR(ink.top - ink.bottom + 1, 0.73 * size, 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, c.expectedMiddleY, 0.2 * size);
    EXPECT_GE(ink.left, rect.x - 1);
    EXPECT_LE(ink.right, rect.x + rect.width);
  }
}

TEST_F(UiRendererTest, SpriteNamedInTheIconTableDrawsItsGlyphOthersTheirColour) {
  if (!FontFace::load(FontFace::kIconPath)) GTEST_SKIP() << "no icon font";
  struct Case {
    const char* name;
    std::string sprite;
    bool solid;  // a plain square fills the whole rectangle; an icon does not
  } cases[] = {{"icon", "share", false}, {"unknown name", "RoundedPanel", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = emptyList();
    UiDraw icon = quad({100, 60, 96, 96});
    icon.sprite = c.sprite;
    list.ui.push_back(icon);
    Image frame = drawAndRead(list);
    // The rectangle has 96 × 96 = 9216 pixels. A plain square lights every one; an icon must light
    // more than 921 and fewer than 6912, which tells a drawn glyph from both an empty area and a
    // full square.
    int lit = 0;
    for (int y = 60; y < 156; ++y)
      for (int x = 100; x < 196; ++x) lit += at(frame, x, y).g > 128;
    if (c.solid) {
      EXPECT_EQ(lit, 96 * 96);
    } else {
      EXPECT_GT(lit, 96 * 96 / 10);
      EXPECT_LT(lit, 96 * 96 * 3 / 4);
    }
  }
}

}  // namespace
}  // namespace nocturo
