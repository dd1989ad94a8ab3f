// The canvas's drawing buffer for its CSS size on a screen's pixel ratio.
#include "platform/web/events/CanvasGeometry.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace nocturo {
namespace {

TEST(CanvasGeometryTest, TheBufferHasOnePixelPerScreenPixel) {
  struct Case {
    const char* name;
    double cssWidth, cssHeight, ratio;
    int width, height;
    double keptCssWidth;
  } cases[] = {
      {"a desktop", 1280, 720, 1, 1280, 720, 1280},
      {"a phone at 3", 360, 640, 3, 1080, 1920, 360},
      {"a fractional ratio", 412, 915, 2.625, 1082, 2402, 412},  // 1081.5 rounds up
      {"a fractional layout", 393.33, 851.2, 2.75, 1082, 2341, 393.33},
      {"a hidden canvas: one CSS pixel", 0, 0, 2, 2, 2, 1},
      {"no ratio", 800, 600, 0, 800, 600, 800},
      {"not a number", NAN, 600, NAN, 1, 600, 1},
      {"absurd", 1e9, 10, 1, 16384, 10, 1e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasGeometry g = fitCanvas(c.cssWidth, c.cssHeight, c.ratio);
    EXPECT_EQ(g.pixelWidth, c.width);
    EXPECT_EQ(g.pixelHeight, c.height);
    EXPECT_DOUBLE_EQ(g.cssWidth, c.keptCssWidth);
  }
}

}  // namespace
}  // namespace nocturo
