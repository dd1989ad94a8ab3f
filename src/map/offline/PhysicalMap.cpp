#include "map/offline/PhysicalMap.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/cairo/CairoImage.hpp"
#include "map/offline/ShoreLines.hpp"

namespace nocturo {
namespace {

constexpr Color kLand{0.95f, 0.93f, 0.88f, 1};
constexpr Color kWater{0.62f, 0.77f, 0.91f, 1};
constexpr Color kShore{0.33f, 0.48f, 0.64f, 1};
constexpr Color kRiver{0.5f, 0.68f, 0.88f, 1};
constexpr Color kBorder{0.55f, 0.32f, 0.55f, 0.85f};
// The land mask has a node every this many pixels; the shore strokes hide its steps.
constexpr int kMaskStep = 2;

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

void fillGround(MapCanvas& canvas, const MapFrame& f, const LandMask& mask) {
  std::vector<double> lons(static_cast<size_t>(canvas.width()));
  for (int x = 0; x < canvas.width(); ++x) lons[static_cast<size_t>(x)] = f.lonAt(x + 0.5);
  for (int y = 0; y < canvas.height(); ++y) {
    const double lat = f.latAt(y + 0.5);
    for (int x = 0; x < canvas.width(); ++x) {
      double lon = lons[static_cast<size_t>(x)];
      if (lon < mask.west) lon += 360;
      // The bilinear land fraction, sharpened to an edge about a pixel wide.
      const float t = std::clamp((mask.at(lon, lat) - 0.5f) * kMaskStep + 0.5f, 0.0f, 1.0f);
      canvas.setPixel(x, y, mix(kWater, kLand, t));
    }
  }
}

void strokeLines(cairo_t* cr, const MapFrame& f, const std::vector<GeoLine>& lines, Color c, double width) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_set_line_width(cr, width);
  for (const GeoLine& line : lines) {
    cairo_new_path(cr);
    for (size_t i = 0; i < line.lon.size(); ++i) {
      const double x = f.px(line.lon[i]), y = f.py(line.lat[i]);
      if (i == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
}

}  // namespace

std::string drawPhysicalMap(MapCanvas& canvas, const MapFrame& f) {
  const int w = canvas.width(), h = canvas.height();
  // A few pixels beyond the frame, so that no line ends short of its edge.
  const double margin = 4;
  double west = f.lonAt(-margin), east = f.lonAt(w + margin);
  if (east <= west) east += 360;
  if (east - west >= 360) west = -180, east = 180;
  const double south = std::max(f.latAt(h + margin), -89.9), north = std::min(f.latAt(-margin), 89.9);
  const double metresPerPixel = f.projection.metresPerPixel((south + north) / 2);
  const int columns = w / kMaskStep + 3, rows = h / kMaskStep + 3;
  Result<ShoreData> data = readShores(west, east, south, north, shoreResolution(metresPerPixel), columns, rows);
  if (!data) return data.error();

  fillGround(canvas, f, data->mask);
  CairoImage picture(w, h);
  picture.load(canvas.image());
  cairo_t* cr = picture.context();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double s = f.scale;
  strokeLines(cr, f, data->rivers, kRiver, 1.4 * s);
  const double dash[] = {6 * s, 3 * s, 1.5 * s, 3 * s};
  cairo_set_dash(cr, dash, 4, 0);
  strokeLines(cr, f, data->borders, kBorder, 1.5 * s);
  cairo_set_dash(cr, nullptr, 0, 0);
  strokeLines(cr, f, data->shores, kShore, 1.0 * s);
  canvas.pixels() = picture.image();
  return {};
}

}  // namespace nocturo
