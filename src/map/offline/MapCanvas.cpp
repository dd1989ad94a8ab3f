#include "map/offline/MapCanvas.hpp"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

float edge(float ax, float ay, float bx, float by, float px, float py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

MapCanvas::MapCanvas(int width, int height, Color fill) {
  image_.width = std::max(width, 0);
  image_.height = std::max(height, 0);
  image_.rgba.resize(static_cast<size_t>(image_.width) * image_.height * 4);
  for (int y = 0; y < image_.height; ++y)
    for (int x = 0; x < image_.width; ++x) setPixel(x, y, fill);
}

void MapCanvas::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
  uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
  p[0] = byte(c.r);
  p[1] = byte(c.g);
  p[2] = byte(c.b);
  p[3] = byte(c.a);
}

void MapCanvas::blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
  const float a = std::clamp(coverage, 0.0f, 1.0f) * c.a;
  if (a <= 0) return;
  uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
  const float src[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) p[i] = byte(src[i] * a + (p[i] / 255.0f) * (1 - a));
  p[3] = 255;
}

void MapCanvas::fillRect(float x0, float y0, float x1, float y1, Color c) {
  const int left = std::max(0, static_cast<int>(std::floor(x0)));
  const int right = std::min(image_.width, static_cast<int>(std::ceil(x1)));
  const int top = std::max(0, static_cast<int>(std::floor(y0)));
  const int bottom = std::min(image_.height, static_cast<int>(std::ceil(y1)));
  for (int y = top; y < bottom; ++y) {
    const float cy = std::min(y + 1.0f, y1) - std::max(static_cast<float>(y), y0);
    for (int x = left; x < right; ++x) {
      const float cx = std::min(x + 1.0f, x1) - std::max(static_cast<float>(x), x0);
      blend(x, y, c, cx * cy);
    }
  }
}

void MapCanvas::fillDisc(float cx, float cy, float radius, Color c) {
  const int left = std::max(0, static_cast<int>(std::floor(cx - radius - 1)));
  const int right = std::min(image_.width, static_cast<int>(std::ceil(cx + radius + 1)));
  const int top = std::max(0, static_cast<int>(std::floor(cy - radius - 1)));
  const int bottom = std::min(image_.height, static_cast<int>(std::ceil(cy + radius + 1)));
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      blend(x, y, c, std::clamp(radius - std::hypot(x + 0.5f - cx, y + 0.5f - cy) + 0.5f, 0.0f, 1.0f));
}

void MapCanvas::ring(float cx, float cy, float radius, float thickness, Color c) {
  const float outer = radius + thickness / 2, inner = radius - thickness / 2;
  const int left = static_cast<int>(std::floor(cx - outer - 1)), right = static_cast<int>(std::ceil(cx + outer + 1));
  const int top = static_cast<int>(std::floor(cy - outer - 1)), bottom = static_cast<int>(std::ceil(cy + outer + 1));
  for (int y = std::max(top, 0); y < std::min(bottom, image_.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, image_.width); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float coverage = std::clamp(outer - d + 0.5f, 0.0f, 1.0f) * std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
      blend(x, y, c, coverage);
    }
}

void MapCanvas::fillTriangle(float ax, float ay, float bx, float by, float cx, float cy, Color c) {
  const int left = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
  const int right = std::min(image_.width, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
  const int top = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
  const int bottom = std::min(image_.height, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
  const float area = edge(ax, ay, bx, by, cx, cy);
  if (area == 0) return;
  // 4 × 4 samples per pixel for a smooth edge.
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
          const float w0 = edge(bx, by, cx, cy, px, py) / area, w1 = edge(cx, cy, ax, ay, px, py) / area;
          const float w2 = edge(ax, ay, bx, by, px, py) / area;
          inside += w0 >= 0 && w1 >= 0 && w2 >= 0;
        }
      blend(x, y, c, inside / 16.0f);
    }
}

void MapCanvas::drawCoverage(const Coverage& mask, int x, int y, Color c) {
  for (int my = 0; my < mask.height; ++my)
    for (int mx = 0; mx < mask.width; ++mx)
      if (const uint8_t a = mask.at(mx, my)) blend(x + mx, y + my, c, a / 255.0f);
}

Coverage dilate(const Coverage& mask, int radius) {
  Coverage out{mask.width + 2 * radius, mask.height + 2 * radius, {}};
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      const uint8_t a = mask.at(x, y);
      if (!a) continue;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          if (dx * dx + dy * dy > radius * radius + radius) continue;
          uint8_t& o = out.alpha[static_cast<size_t>(y + dy + radius) * out.width + (x + dx + radius)];
          o = std::max(o, a);
        }
    }
  return out;
}

}  // namespace nocturo
