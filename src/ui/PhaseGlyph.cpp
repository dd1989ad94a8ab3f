#include "ui/PhaseGlyph.hpp"

#include <cmath>
#include <memory>

#include "ephemeris/components/MoonPhase.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Sketch.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

Image moonAtPhase(float rate, int pixels) {
  constexpr double kPi = 3.14159265358979;
  const double c = pixels / 2.0, r = pixels * 0.44;
  const double phase = rate - std::floor(rate);
  // The terminator is a half-ellipse of half-width r cos(2π rate): on the lit side of the
  // centre for a crescent, on the dark side for a gibbous moon.
  const double ex = r * std::cos(2 * kPi * phase);
  return drawSketch(pixels, pixels, [&](Sketch& s) {
    // The dark limb, faint, so that a new moon still shows where it is.
    s.arc(c, c, r, 0, 2 * kPi);
    s.setColour({0.16f, 0.17f, 0.22f, 1});
    s.fillKeepingPath();
    s.setColour({0.75f, 0.78f, 0.85f, 0.9f});
    s.setLineWidth(pixels * 0.03);
    s.stroke();

    s.save();
    s.translate(c, c);
    if (phase > 0.5) s.scale(-1, 1);  // waning: lit on the left
    s.newPath();
    s.arc(0, 0, r, -kPi / 2, kPi / 2);
    for (int i = 0; i <= 32; ++i) {
      const double a = kPi / 2 - kPi * i / 32;
      s.lineTo(ex * std::cos(a), r * std::sin(a));
    }
    s.closePath();
    s.setColour({0.97f, 0.96f, 0.9f, 1});
    s.fill();
    s.restore();
  });
}

void PhaseGlyph::lateUpdate() {
  if (!phaseBar || phaseBar->length == 0) return;
  const float rate = (gameObject().localPosition.x - phaseBar->start_x) / phaseBar->length;
  if (std::fabs(rate - drawnRate_) < 0.002f) return;
  drawnRate_ = rate;
  if (auto* raw = gameObject().getComponent<RawImage>())
    raw->texture = std::make_shared<const Image>(moonAtPhase(rate, pixels));
}

}  // namespace nocturo
