#include "map/BearingArtwork.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Sketch.hpp"

namespace nocturo {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr Color kMoonColour{0.72f, 0.83f, 1.0f, 1};
constexpr Color kSunColour{1.0f, 0.76f, 0.12f, 1};
constexpr Color kRim{0.05f, 0.07f, 0.14f, 0.95f};

// Fills the current path in colour over a dark rim, or strokes it so when hollow.
void paint(Sketch& s, Color colour, bool filled, double rim, double line) {
  s.setColour(kRim);
  s.setLineWidth(filled ? rim : line + rim);
  s.strokeKeepingPath();
  s.setColour(colour);
  if (filled) s.fill();
  else {
    s.setLineWidth(line);
    s.stroke();
  }
}

void crescent(Sketch& s, double cx, double cy, double r) {
  s.newPath();
  // The lit limb of a waxing moon: the outer circle's right half, closed by the arc of a
  // circle centred to the left that passes through the outer circle's top and bottom.
  const double d = r * 0.45, end = std::atan2(r, d);
  s.arc(cx, cy, r, -kPi / 2, kPi / 2);
  s.arcNegative(cx - d, cy, std::hypot(r, d), end, -end);
  s.closePath();
}

void sunburst(Sketch& s, double cx, double cy, double r) {
  s.newPath();
  s.arc(cx, cy, r * 0.55, 0, 2 * kPi);
  s.closePath();
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4, ray = kPi / 16;
    s.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
    s.lineTo(cx + r * 0.68 * std::cos(a + ray), cy + r * 0.68 * std::sin(a + ray));
    s.lineTo(cx + r * 0.68 * std::cos(a - ray), cy + r * 0.68 * std::sin(a - ray));
    s.closePath();
  }
}

}  // namespace

Color bearingColour(BearingBody body) { return body == BearingBody::Moon ? kMoonColour : kSunColour; }

Image bearingArrow(BearingBody body, bool up, int width, int height) {
  const double w = std::max(width, 1), foot = std::max(height, 1) / 2.0;
  const double rim = w * 0.07, line = w * 0.06;
  const double glyphR = w * 0.3, glyphY = rim + glyphR;
  const double tip = glyphY + glyphR + w * 0.06, headBase = tip + w * 0.42;
  // The moon's arrow is the slimmer of the two, so that the pair tells apart by shape too.
  const double head = w * (body == BearingBody::Moon ? 0.26 : 0.34);
  const double shaftTop = w * (body == BearingBody::Moon ? 0.07 : 0.1), shaftFoot = shaftTop * 0.45;
  const Color colour = bearingColour(body);
  return drawSketch(width, height, [&](Sketch& s) {
    s.setLineJoin(LineJoin::Round);
    s.newPath();
    s.moveTo(w / 2, tip);
    s.lineTo(w / 2 + head, headBase);
    s.lineTo(w / 2 + shaftTop, headBase);
    s.lineTo(w / 2 + shaftFoot, foot);
    s.lineTo(w / 2 - shaftFoot, foot);
    s.lineTo(w / 2 - shaftTop, headBase);
    s.lineTo(w / 2 - head, headBase);
    s.closePath();
    if (!up) s.setDash({w * 0.22, w * 0.14});
    paint(s, colour, up, rim, line);
    s.setDash({});

    if (body == BearingBody::Moon) crescent(s, w / 2, glyphY, glyphR);
    else sunburst(s, w / 2, glyphY, glyphR);
    paint(s, colour, up, rim, line);
  });
}

Image crossingLine(BearingBody body, bool rise, int width, int height) {
  const double w = std::max(width, 1), foot = std::max(height, 1) / 2.0;
  const double line = w * 0.12, rim = w * 0.1;
  Color colour = bearingColour(body);
  colour.a = 0.9f;
  return drawSketch(width, height, [&](Sketch& s) {
    s.setLineCap(LineCap::Round);
    s.newPath();
    s.moveTo(w / 2, foot);
    s.lineTo(w / 2, line + rim);
    if (!rise) s.setDash({w * 0.5, w * 0.45});
    paint(s, colour, false, rim, line);
  });
}

Image compassNeedle(int width, int height) {
  const double w = std::max(width, 1), h = std::max(height, 1);
  const double rim = w * 0.08, half = w / 2 - rim, c = h / 2;
  return drawSketch(width, height, [&](Sketch& s) {
    s.setLineJoin(LineJoin::Round);
    auto halfNeedle = [&](double end, Color colour) {
      s.newPath();
      s.moveTo(w / 2, end);
      s.lineTo(w / 2 + half, c);
      s.lineTo(w / 2 - half, c);
      s.closePath();
      paint(s, colour, true, rim, 0);
    };
    halfNeedle(h - rim, {0.96f, 0.96f, 0.94f, 1});
    halfNeedle(rim, {0.9f, 0.16f, 0.12f, 1});
    s.newPath();
    s.arc(w / 2, c, half * 0.35, 0, 2 * kPi);
    paint(s, {0.3f, 0.3f, 0.34f, 1}, true, rim * 0.6, 0);
  });
}

}  // namespace nocturo
