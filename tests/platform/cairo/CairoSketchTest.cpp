#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/Sketch.hpp"

namespace nocturo {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kSize = 10;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

enum class Cover { Clear, Full, Part };

// The pixel whose top-left corner is (x, y): untouched, wholly in colour, or partly covered.
struct Probe {
  int x, y;
  Cover cover;
  Color colour = Color::black();
};

void square(Sketch& s, double x0, double y0, double x1, double y1) {
  s.moveTo(x0, y0), s.lineTo(x1, y0), s.lineTo(x1, y1), s.lineTo(x0, y1), s.closePath();
}

void expectProbe(const Image& image, const Probe& p) {
  SCOPED_TRACE("pixel " + std::to_string(p.x) + "," + std::to_string(p.y));
  const uint8_t* px = &image.rgba[(static_cast<size_t>(p.y) * image.width + p.x) * 4];
  const float want[] = {p.colour.r, p.colour.g, p.colour.b, p.colour.a};
  switch (p.cover) {
    case Cover::Clear: EXPECT_EQ(px[3], 0); break;
    case Cover::Part:
      EXPECT_GT(px[3], 0);
      EXPECT_LT(px[3], want[3] * 255 - 2);
      break;
    case Cover::Full:
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(px[i], want[i] * 255, 2) << "channel " << i;
      break;
  }
}

TEST(CairoSketchTest, DrawsByTheSketchesRules) {
  struct Case {
    std::string what;
    std::function<void(Sketch&)> draw;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"lines start 2 wide, black, with butt caps",
       [](Sketch& s) { s.moveTo(3, 5), s.lineTo(7, 5), s.stroke(); },
       {{5, 4, Cover::Full}, {5, 5, Cover::Full}, {5, 3, Cover::Clear}, {5, 6, Cover::Clear}, {2, 4, Cover::Clear}}},
      {"square caps reach half the width past the end",
       [](Sketch& s) { s.setLineWidth(4), s.setLineCap(LineCap::Square), s.moveTo(4, 5), s.lineTo(6, 5), s.stroke(); },
       {{2, 3, Cover::Full}, {1, 3, Cover::Clear}}},
      {"round caps round off that corner",
       [](Sketch& s) { s.setLineWidth(4), s.setLineCap(LineCap::Round), s.moveTo(4, 5), s.lineTo(6, 5), s.stroke(); },
       {{2, 3, Cover::Part}, {3, 4, Cover::Full}}},
      {"a fill begins a new path",
       [](Sketch& s) { s.setColour(kRed), square(s, 2, 2, 8, 8), s.fill(), s.setColour(kBlue), s.stroke(); },
       {{5, 5, Cover::Full, kRed}, {1, 5, Cover::Clear}}},
      {"a kept fill leaves the path to stroke",
       [](Sketch& s) { s.setColour(kRed), square(s, 2, 2, 8, 8), s.fillKeepingPath(), s.setColour(kBlue), s.stroke(); },
       {{5, 5, Cover::Full, kRed}, {1, 5, Cover::Full, kBlue}}},
      {"a kept stroke leaves the path to fill",
       [](Sketch& s) { square(s, 2, 2, 8, 8), s.strokeKeepingPath(), s.setColour(kRed), s.fill(); },
       {{5, 5, Cover::Full, kRed}, {1, 5, Cover::Full}}},
      {"arc turns from +x towards +y",
       [](Sketch& s) { s.moveTo(5, 5), s.arc(5, 5, 4, 0, kPi / 2), s.closePath(), s.fill(); },
       {{6, 6, Cover::Full}, {3, 3, Cover::Clear}, {6, 3, Cover::Clear}}},
      {"arcNegative turns the other way",
       [](Sketch& s) { s.moveTo(5, 5), s.arcNegative(5, 5, 4, 0, kPi / 2), s.closePath(), s.fill(); },
       {{6, 6, Cover::Clear}, {3, 3, Cover::Full}, {6, 3, Cover::Full}}},
      {"winding is non-zero",
       [](Sketch& s) { square(s, 1, 1, 9, 9), square(s, 3, 3, 7, 7), s.fill(); },
       {{5, 5, Cover::Full}, {1, 5, Cover::Full}}},
      {"a dash runs from the sub-path's start",
       [](Sketch& s) { s.setDash({2, 2}), s.moveTo(0, 5), s.lineTo(10, 5), s.stroke(); },
       {{0, 4, Cover::Full}, {2, 4, Cover::Clear}, {4, 4, Cover::Full}}},
      {"shifted by its offset",
       [](Sketch& s) { s.setDash({2, 2}, 2), s.moveTo(0, 5), s.lineTo(10, 5), s.stroke(); },
       {{0, 4, Cover::Clear}, {2, 4, Cover::Full}}},
      {"restore brings back the colour and the transform",
       [](Sketch& s) {
         s.setColour(kRed), s.save(), s.setColour(kBlue), s.translate(100, 100), s.restore();
         square(s, 2, 2, 8, 8), s.fill();
       },
       {{5, 5, Cover::Full, kRed}}},
      {"but not the path",
       [](Sketch& s) { square(s, 2, 2, 8, 8), s.save(), s.newPath(), s.restore(), s.fill(); },
       {{5, 5, Cover::Clear}}},
      {"the transform scales the path and the line",
       [](Sketch& s) { s.scale(2, 2), s.moveTo(1, 2.5), s.lineTo(4, 2.5), s.stroke(); },
       {{4, 3, Cover::Full}, {4, 6, Cover::Full}, {4, 2, Cover::Clear}, {4, 7, Cover::Clear}}},
      {"pixels are straight, not premultiplied",
       [](Sketch& s) { s.setColour({1, 0, 0, 0.5f}), square(s, 0, 0, 10, 10), s.fill(); },
       {{5, 5, Cover::Full, {1, 0, 0, 0.5f}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Image image = drawSketch(kSize, kSize, c.draw);
    ASSERT_EQ(image.width, kSize);
    ASSERT_EQ(image.height, kSize);
    ASSERT_EQ(image.rgba.size(), size_t{kSize * kSize * 4});
    for (const Probe& p : c.probes) expectProbe(image, p);
  }
}

TEST(CairoSketchTest, APictureIsAtLeastOnePixel) {
  const Image image = drawSketch(0, -3, [](Sketch&) {});
  EXPECT_EQ(image.width, 1);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(image.rgba, (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace nocturo
