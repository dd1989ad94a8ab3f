#include "map/BearingArtwork.hpp"

#include <cmath>

#include "map/offline/CairoImage.hpp"

namespace nocturo {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr Color kMoonColour{0.72f, 0.83f, 1.0f, 1};
constexpr Color kSunColour{1.0f, 0.76f, 0.12f, 1};
constexpr Color kRim{0.05f, 0.07f, 0.14f, 0.95f};

void source(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Fills the current path in colour over a dark rim, or strokes it so when hollow.
void paint(cairo_t* cr, Color colour, bool filled, double rim, double line) {
  source(cr, kRim);
  cairo_set_line_width(cr, filled ? rim : line + rim);
  cairo_stroke_preserve(cr);
  source(cr, colour);
  if (filled) cairo_fill(cr);
  else {
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
  }
}

void crescent(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  // The lit limb of a waxing moon: the outer circle's right half, closed by the arc of a
  // circle centred to the left that passes through the outer circle's top and bottom.
  const double d = r * 0.45, end = std::atan2(r, d);
  cairo_arc(cr, cx, cy, r, -kPi / 2, kPi / 2);
  cairo_arc_negative(cr, cx - d, cy, std::hypot(r, d), end, -end);
  cairo_close_path(cr);
}

void sunburst(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * kPi);
  cairo_close_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4, s = kPi / 16;
    cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + r * 0.68 * std::cos(a + s), cy + r * 0.68 * std::sin(a + s));
    cairo_line_to(cr, cx + r * 0.68 * std::cos(a - s), cy + r * 0.68 * std::sin(a - s));
    cairo_close_path(cr);
  }
}

}  // namespace

Color bearingColour(BearingBody body) { return body == BearingBody::Moon ? kMoonColour : kSunColour; }

Image bearingArrow(BearingBody body, bool up, int width, int height) {
  CairoImage picture(width, height);
  cairo_t* cr = picture.context();
  const double w = picture.width(), foot = picture.height() / 2.0;
  const double rim = w * 0.07, line = w * 0.06;
  const double glyphR = w * 0.3, glyphY = rim + glyphR;
  const double tip = glyphY + glyphR + w * 0.06, headBase = tip + w * 0.42;
  // The moon's arrow is the slimmer of the two, so that the pair tells apart by shape too.
  const double head = w * (body == BearingBody::Moon ? 0.26 : 0.34);
  const double shaftTop = w * (body == BearingBody::Moon ? 0.07 : 0.1), shaftFoot = shaftTop * 0.45;
  const Color colour = bearingColour(body);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  cairo_new_path(cr);
  cairo_move_to(cr, w / 2, tip);
  cairo_line_to(cr, w / 2 + head, headBase);
  cairo_line_to(cr, w / 2 + shaftTop, headBase);
  cairo_line_to(cr, w / 2 + shaftFoot, foot);
  cairo_line_to(cr, w / 2 - shaftFoot, foot);
  cairo_line_to(cr, w / 2 - shaftTop, headBase);
  cairo_line_to(cr, w / 2 - head, headBase);
  cairo_close_path(cr);
  if (!up) {
    const double dash[] = {w * 0.22, w * 0.14};
    cairo_set_dash(cr, dash, 2, 0);
  }
  paint(cr, colour, up, rim, line);
  cairo_set_dash(cr, nullptr, 0, 0);

  if (body == BearingBody::Moon) crescent(cr, w / 2, glyphY, glyphR);
  else sunburst(cr, w / 2, glyphY, glyphR);
  paint(cr, colour, up, rim, line);
  return picture.image();
}

Image crossingLine(BearingBody body, bool rise, int width, int height) {
  CairoImage picture(width, height);
  cairo_t* cr = picture.context();
  const double w = picture.width(), foot = picture.height() / 2.0;
  const double line = w * 0.12, rim = w * 0.1;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2, foot);
  cairo_line_to(cr, w / 2, line + rim);
  if (!rise) {
    const double dash[] = {w * 0.5, w * 0.45};
    cairo_set_dash(cr, dash, 2, 0);
  }
  Color colour = bearingColour(body);
  colour.a = 0.9f;
  paint(cr, colour, false, rim, line);
  return picture.image();
}

Image compassNeedle(int width, int height) {
  CairoImage picture(width, height);
  cairo_t* cr = picture.context();
  const double w = picture.width(), h = picture.height();
  const double rim = w * 0.08, half = w / 2 - rim, c = h / 2;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto half_needle = [&](double end, Color colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, end);
    cairo_line_to(cr, w / 2 + half, c);
    cairo_line_to(cr, w / 2 - half, c);
    cairo_close_path(cr);
    paint(cr, colour, true, rim, 0);
  };
  half_needle(h - rim, {0.96f, 0.96f, 0.94f, 1});
  half_needle(rim, {0.9f, 0.16f, 0.12f, 1});
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, c, half * 0.35, 0, 2 * kPi);
  paint(cr, {0.3f, 0.3f, 0.34f, 1}, true, rim * 0.6, 0);
  return picture.image();
}

}  // namespace nocturo
