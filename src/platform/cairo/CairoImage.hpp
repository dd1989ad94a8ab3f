#pragma once
#include <cairo.h>

#include "platform/Image.hpp"

namespace nocturo {

// A Cairo surface to draw an Image on: premultiplied ARGB inside, straight RGBA out, as the
// renderers and the PNG encoder take it.
class CairoImage {
 public:
  CairoImage(int width, int height);
  ~CairoImage();
  CairoImage(const CairoImage&) = delete;
  CairoImage& operator=(const CairoImage&) = delete;

  cairo_t* context() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Image image() const;
  // Copies pixels in (straight RGBA, same size) as the surface's content.
  void load(const Image& image);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace nocturo
