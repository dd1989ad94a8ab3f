#include "map/offline/StaticMapDrawing.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "map/offline/MapCanvas.hpp"
#include "map/offline/MapFont.hpp"
#include "map/offline/MapFrame.hpp"
#include "map/offline/PhysicalMap.hpp"
#include "map/offline/ShoreLines.hpp"
#include "map/offline/WebMercator.hpp"
#include "core/Log.hpp"

namespace nocturo {
namespace {

constexpr Color kLand{0.95f, 0.93f, 0.88f, 1};
constexpr Color kOcean{0.66f, 0.80f, 0.93f, 1};
constexpr Color kInk{0.16f, 0.16f, 0.2f, 1};
constexpr Color kHalo{1, 1, 1, 0.9f};
constexpr Color kPlace{0.85f, 0.16f, 0.1f, 1};
constexpr float kRing = 11;  // half the side of the centre marker's square, logical pixels

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Bilinear colour of an equirectangular picture at a place.
Color samplePicture(const Image& picture, double lat, double lon) {
  const double u = (std::fmod(lon + 540.0, 360.0)) / 360 * picture.width - 0.5;
  const double v = std::clamp((90 - lat) / 180 * picture.height - 0.5, 0.0, picture.height - 1.0);
  const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
  const float fx = static_cast<float>(u - x0), fy = static_cast<float>(v - y0);
  auto at = [&](int x, int y) {
    x = ((x % picture.width) + picture.width) % picture.width;
    y = std::clamp(y, 0, picture.height - 1);
    const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  };
  return mix(mix(at(x0, y0), at(x0 + 1, y0), fx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// How much a picture colour looks like open water: blue above both red and green.
float waterness(Color c) { return std::clamp((c.b - std::max(c.r, c.g) - 0.02f) / 0.08f, 0.0f, 1.0f); }

void drawGround(MapCanvas& canvas, const MapFrame& f, const std::string& type, const Image* picture) {
  const bool photo = type == "satellite" || type == "hybrid";
  const int n = canvas.width();
  std::vector<double> lons(static_cast<size_t>(n)), lats(static_cast<size_t>(canvas.height()));
  for (int x = 0; x < n; ++x) lons[static_cast<size_t>(x)] = f.lonAt(x + 0.5);
  for (int y = 0; y < canvas.height(); ++y) lats[static_cast<size_t>(y)] = f.latAt(y + 0.5);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < n; ++x) {
      Color c = kLand;
      if (picture) {
        const Color seen = samplePicture(*picture, lats[static_cast<size_t>(y)], lons[static_cast<size_t>(x)]);
        c = photo ? seen : mix(kLand, kOcean, waterness(seen));
      }
      canvas.setPixel(x, y, c);
    }
}

// Lines of latitude and longitude at a round step of about a fifth of the frame.
void drawGraticule(MapCanvas& canvas, const MapFrame& f) {
  const double span = std::fabs(f.lonAt(canvas.width()) - f.lonAt(0));
  const double steps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.25, 0.5, 1, 2, 5, 10, 15, 30, 45};
  double step = 45;
  for (double s : steps)
    if (span / s <= 6) { step = s; break; }
  const Color line{0, 0, 0, 0.1f};
  const float w = static_cast<float>(f.scale);
  for (double lon = std::ceil(f.lonAt(0) / step) * step; lon <= f.lonAt(canvas.width()); lon += step) {
    const float x = static_cast<float>(f.px(lon));
    canvas.fillRect(x - w / 2, 0, x + w / 2, static_cast<float>(canvas.height()), line);
  }
  for (double lat = std::ceil(f.latAt(canvas.height()) / step) * step; lat <= f.latAt(0); lat += step) {
    const float y = static_cast<float>(f.py(lat));
    canvas.fillRect(0, y - w / 2, static_cast<float>(canvas.width()), y + w / 2, line);
  }
}

struct Box {
  float x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

void drawLabel(MapCanvas& canvas, const Coverage& text, int x, int y, int halo) {
  canvas.drawCoverage(dilate(text, halo), x - halo, y - halo, kHalo);
  canvas.drawCoverage(text, x, y, kInk);
}

// taken holds the corner decorations, then the centre ring; dots stay off the decorations.
void drawTowns(MapCanvas& canvas, const MapFrame& f, std::vector<Town> towns, std::vector<Box>& taken) {
  const size_t decorations = taken.size() - 1;
  const float cx = canvas.width() / 2.0f, cy = canvas.height() / 2.0f;
  std::sort(towns.begin(), towns.end(), [](const Town& a, const Town& b) { return a.population > b.population; });
  const float s = static_cast<float>(f.scale);
  const MapFont* font = MapFont::shared();
  int labels = 0, dots = 0;
  for (const Town& t : towns) {
    const float x = static_cast<float>(f.px(t.lon)), y = static_cast<float>(f.py(t.lat));
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) continue;
    const Box at{x, y, x + 1, y + 1};
    if (std::any_of(taken.begin(), taken.begin() + static_cast<long>(decorations), [&](const Box& b) { return b.overlaps(at); }))
      continue;
    if (++dots > 300) break;
    const float r = s * (t.population >= 1'000'000 ? 4.5f : t.population >= 100'000 ? 3.5f : 2.5f);
    canvas.fillDisc(x, y, r + s, kHalo);
    canvas.fillDisc(x, y, r, kInk);
    if (!font || labels >= 60 || t.name.empty()) continue;
    const float height = s * (t.population >= 1'000'000 ? 17.0f : t.population >= 100'000 ? 14.0f : 12.0f);
    int baseline = 0;
    const Coverage text = font->render(t.name, height, &baseline);
    // The place's own town sits under the centre ring: its label starts past the ring.
    const bool central = std::hypot(x - cx, y - cy) < kRing * s;
    const float gap = r + 3 * s;
    for (float side : {1.0f, -1.0f}) {
      float lx = side > 0 ? x + gap : x - gap - text.width;
      if (central) lx = side > 0 ? std::max(lx, cx + (kRing + 3) * s) : std::min(lx, cx - (kRing + 3) * s - text.width);
      const float ly = y - baseline + height * 0.35f;
      const Box box{lx - 2 * s, ly, lx + text.width + 2 * s, ly + text.height};
      if (box.x0 < 0 || box.x1 > canvas.width() || box.y0 < 0 || box.y1 > canvas.height()) continue;
      if (std::any_of(taken.begin(), taken.end(), [&](const Box& b) { return b.overlaps(box); })) continue;
      drawLabel(canvas, text, static_cast<int>(lx), static_cast<int>(ly), static_cast<int>(2 * s));
      taken.push_back(box);
      ++labels;
      break;
    }
  }
}

// 1, 2 or 5 times a power of ten, not longer than the quarter of the frame.
double roundLength(double maxMetres) {
  const double power = std::pow(10.0, std::floor(std::log10(maxMetres)));
  for (double m : {5.0, 2.0, 1.0})
    if (m * power <= maxMetres) return m * power;
  return power;
}

std::string lengthText(double metres) {
  if (metres >= 1000) return std::to_string(static_cast<long long>(std::llround(metres / 1000))) + " km";
  return std::to_string(static_cast<long long>(std::llround(metres))) + " m";
}

Box drawScaleBar(MapCanvas& canvas, const MapFrame& f, double centreLat) {
  const float s = static_cast<float>(f.scale);
  const double metresPerPixel = f.projection.metresPerPixel(centreLat);
  const double metres = roundLength(metresPerPixel * f.size / 4);
  const float length = static_cast<float>(metres / metresPerPixel) * s;
  const float x = 10 * s, y = canvas.height() - 14 * s, h = 5 * s;
  canvas.fillRect(x - s, y - s, x + length + s, y + h + s, kHalo);
  canvas.fillRect(x, y, x + length / 2, y + h, kInk);
  canvas.fillRect(x + length / 2, y, x + length, y + h, {1, 1, 1, 1});
  Box box{x - 2 * s, y - 18 * s, x + length + 2 * s, y + h + 2 * s};
  if (const MapFont* font = MapFont::shared()) {
    const Coverage text = font->render(lengthText(metres), 12 * s);
    drawLabel(canvas, text, static_cast<int>(x), static_cast<int>(y - text.height - 2 * s), static_cast<int>(2 * s));
    box.x1 = std::max(box.x1, x + text.width + 2 * s);
  }
  return box;
}

Box drawNorthArrow(MapCanvas& canvas, const MapFrame& f) {
  const float s = static_cast<float>(f.scale);
  const float cx = canvas.width() - 18 * s, top = 8 * s;
  canvas.fillTriangle(cx, top - s, cx - 8 * s, top + 17 * s, cx + 8 * s, top + 17 * s, kHalo);
  canvas.fillTriangle(cx, top, cx - 6 * s, top + 15 * s, cx + 6 * s, top + 15 * s, kInk);
  Box box{cx - 12 * s, 0, static_cast<float>(canvas.width()), top + 36 * s};
  if (const MapFont* font = MapFont::shared()) {
    const Coverage text = font->render("N", 13 * s);
    drawLabel(canvas, text, static_cast<int>(cx - text.width / 2.0f), static_cast<int>(top + 16 * s), static_cast<int>(2 * s));
  }
  return box;
}

Box drawCredit(MapCanvas& canvas, const MapFrame& f) {
  const float s = static_cast<float>(f.scale);
  const MapFont* font = MapFont::shared();
  if (!font) return {0, 0, 0, 0};
  const Coverage text = font->render(std::string("Places: GeoNames (CC BY) · ") + kShoreCredit, 10 * s);
  const int x = canvas.width() - text.width - static_cast<int>(4 * s), y = canvas.height() - text.height - static_cast<int>(3 * s);
  canvas.drawCoverage(dilate(text, static_cast<int>(s)), x - static_cast<int>(s), y - static_cast<int>(s), kHalo);
  canvas.drawCoverage(text, x, y, {0.35f, 0.35f, 0.4f, 1});
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
}

}  // namespace

GeoBox frameBox(const StaticMapRequest& r) {
  const MapFrame f(r);
  const double n = r.pixels();
  double west = f.lonAt(0), east = f.lonAt(n);
  if (r.size >= f.projection.worldSize()) west = -180, east = 180;
  auto wrap = [](double lon) { return static_cast<float>(std::fmod(lon + 540.0, 360.0) - 180.0); };
  return {static_cast<float>(f.latAt(n)), wrap(west), static_cast<float>(f.latAt(0)), wrap(east)};
}

Image drawStaticMap(const StaticMapRequest& r, const std::vector<Town>& towns, const Image* earthPicture) {
  const MapFrame f(r);
  MapCanvas canvas(r.pixels(), r.pixels(), kLand);
  const Image* picture = earthPicture && earthPicture->width > 1 && earthPicture->height > 1 ? earthPicture : nullptr;
  const bool photo = r.mapType == "satellite" || r.mapType == "hybrid";
  bool physical = false;
  if (!photo) {
    const std::string why = drawPhysicalMap(canvas, f);
    physical = why.empty();
    if (!physical) Log::line("offline map without shorelines: " + why);
  }
  if (!physical) drawGround(canvas, f, r.mapType, picture);
  drawGraticule(canvas, f);
  const float s = static_cast<float>(r.scale);
  const float cx = canvas.width() / 2.0f, cy = canvas.height() / 2.0f;
  // Corners and the centre are kept free of town labels.
  std::vector<Box> taken{drawScaleBar(canvas, f, r.lat), drawNorthArrow(canvas, f), drawCredit(canvas, f),
                         {cx - kRing * s, cy - kRing * s, cx + kRing * s, cy + kRing * s}};
  drawTowns(canvas, f, towns, taken);
  canvas.ring(cx, cy, 7 * s, 4.5f * s, kHalo);
  canvas.ring(cx, cy, 7 * s, 2.5f * s, kPlace);
  canvas.fillDisc(cx, cy, 1.8f * s, kPlace);
  return canvas.image();
}

}  // namespace nocturo
