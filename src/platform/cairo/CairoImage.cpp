#include "platform/cairo/CairoImage.hpp"

#include <algorithm>
#include <cstdint>

namespace nocturo {

CairoImage::CairoImage(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {}

CairoImage::~CairoImage() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

Image CairoImage::image() const {
  cairo_surface_flush(surface_);
  Image out;
  out.width = width_;
  out.height = height_;
  out.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint8_t* o = &out.rgba[static_cast<size_t>(y) * width_ * 4];
    for (int x = 0; x < width_; ++x, o += 4) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      auto straight = [a](uint32_t c) { return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0); };
      o[0] = straight((p >> 16) & 0xff), o[1] = straight((p >> 8) & 0xff), o[2] = straight(p & 0xff);
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

void CairoImage::load(const Image& image) {
  if (image.width != width_ || image.height != height_) return;
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    const uint8_t* p = &image.rgba[static_cast<size_t>(y) * width_ * 4];
    for (int x = 0; x < width_; ++x, p += 4) {
      const uint32_t a = p[3];
      auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

}  // namespace nocturo
