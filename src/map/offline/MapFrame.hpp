#pragma once
#include "map/offline/StaticMapRequest.hpp"
#include "map/offline/WebMercator.hpp"

namespace nocturo {

// Pixel geometry of one request: logical pixels from the frame's top-left corner, times scale.
struct MapFrame {
  WebMercator projection;
  double left, top;  // world pixels of the frame's corner
  int size, scale;
  explicit MapFrame(const StaticMapRequest& r)
      : projection(r.zoom),
        left(projection.x(r.lon) - r.size / 2.0),
        top(projection.y(r.lat) - r.size / 2.0),
        size(r.size),
        scale(r.scale) {}
  double px(double lon) const {
    double x = projection.x(lon) - left;
    const double world = projection.worldSize();
    if (x < -world / 2) x += world;  // the frame may straddle the antimeridian
    if (x > world / 2 + size) x -= world;
    return x * scale;
  }
  double py(double lat) const { return (projection.y(lat) - top) * scale; }
  double lonAt(double pixel) const { return projection.lon(left + pixel / scale); }
  double latAt(double pixel) const { return projection.lat(top + pixel / scale); }
};

}  // namespace nocturo
