#include "platform/headless/HeadlessDevices.hpp"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.hpp"
#include "platform/Image.hpp"
#include "platform/UiLayout.hpp"

namespace nocturo {
namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Over-blends a flat colour into the pixels of a rectangle given in screen pixels.
void paint(Image& image, const DrawList& frame, const ScreenRect& rect, Color c) {
  const float sx = static_cast<float>(image.width) / static_cast<float>(std::max(1, frame.screenWidth));
  const float sy = static_cast<float>(image.height) / static_cast<float>(std::max(1, frame.screenHeight));
  const int x0 = std::max(0, static_cast<int>(std::lround(rect.x * sx)));
  const int x1 = std::min(image.width, static_cast<int>(std::lround((rect.x + rect.width) * sx)));
  // Screen rows run bottom-up, image rows top-down.
  const int y0 = std::max(0, image.height - static_cast<int>(std::lround((rect.y + rect.height) * sy)));
  // With screen and image both 100 high, a rectangle at y 10 with height 20 covers rows 70 up to
  // but not including 90.
  const int y1 = std::min(image.height, image.height - static_cast<int>(std::lround(rect.y * sy)));
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  const float rgb[3] = {c.r, c.g, c.b};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      for (int k = 0; k < 3; ++k) p[k] = channel(rgb[k] * a + (p[k] / 255.0f) * (1 - a));
      p[3] = 255;
    }
}

Image render(const DrawList& frame, int width, int height) {
  Image image{width, height, {}};
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  const ScreenRect whole{0, 0, static_cast<float>(frame.screenWidth), static_cast<float>(frame.screenHeight)};
  // The new image is all zeros, so a background with alpha below 1 comes out darkened towards
  // black.
  paint(image, frame, whole, frame.cameras.empty() ? Color::black() : frame.cameras.front().background);
  for (const UiDraw& d : frame.ui)
    if (d.kind == UiDraw::Kind::Quad && d.texture == 0 && d.sprite.empty())
      paint(image, frame, intersect(d.rect, d.clip), d.color);
  return image;
}

}  // namespace

void HeadlessCapture::afterDraw(const DrawList& frame) {
  if (queue_.empty()) return;
  queue_.writeAll(render(frame, width_, height_));
}

}  // namespace nocturo
