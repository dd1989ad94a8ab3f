#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.hpp"
#include "platform/Image.hpp"

namespace nocturo {

// An 8-bit alpha mask, such as rendered text.
struct Coverage {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
  uint8_t at(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

// A picture being drawn: pixels, origin top-left, y down; colours blend over what is there.
class MapCanvas {
 public:
  MapCanvas(int width, int height, Color fill);
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  const Image& image() const { return image_; }
  // The pixels, for a library that draws on them in place (Cairo), same size.
  Image& pixels() { return image_; }

  void setPixel(int x, int y, Color c);
  void blend(int x, int y, Color c, float coverage);
  void fillRect(float x0, float y0, float x1, float y1, Color c);
  // A disc with a soft edge one pixel wide.
  void fillDisc(float cx, float cy, float radius, Color c);
  void ring(float cx, float cy, float radius, float thickness, Color c);
  void fillTriangle(float ax, float ay, float bx, float by, float cx, float cy, Color c);
  // mask drawn with its top-left corner at (x, y).
  void drawCoverage(const Coverage& mask, int x, int y, Color c);

 private:
  Image image_;
};

// The mask grown by radius pixels: the halo that keeps labels readable over any ground.
Coverage dilate(const Coverage& mask, int radius);

}  // namespace nocturo
