#include "platform/web/events/CanvasGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

// Past any screen's side, so that a page's absurd CSS size cannot ask for a buffer the GPU
// refuses (WebGL clamps, and the coordinates would no longer match).
constexpr double kLargestSide = 16384;

int pixels(double css, double ratio) {
  const double p = std::round(css * ratio);
  return static_cast<int>(std::clamp(std::isfinite(p) ? p : 1.0, 1.0, kLargestSide));
}

}  // namespace

CanvasGeometry fitCanvas(double cssWidth, double cssHeight, double devicePixelRatio) {
  const double ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
  const double w = cssWidth > 0 && std::isfinite(cssWidth) ? cssWidth : 1.0;
  const double h = cssHeight > 0 && std::isfinite(cssHeight) ? cssHeight : 1.0;
  return {w, h, pixels(w, ratio), pixels(h, ratio)};
}

}  // namespace nocturo
