#include "ui/PhaseGlyph.hpp"

#include <cmath>
#include <memory>

#include "ephemeris/components/MoonPhase.hpp"
#include "map/offline/CairoImage.hpp"
#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

Image moonAtPhase(float rate, int pixels) {
  constexpr double kPi = 3.14159265358979;
  CairoImage picture(pixels, pixels);
  cairo_t* cr = picture.context();
  const double c = pixels / 2.0, r = pixels * 0.44;
  // The dark limb, faint, so that a new moon still shows where it is.
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.16, 0.17, 0.22, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.75, 0.78, 0.85, 0.9);
  cairo_set_line_width(cr, pixels * 0.03);
  cairo_stroke(cr);

  const double phase = rate - std::floor(rate);
  // The terminator is a half-ellipse of half-width r cos(2π rate): on the lit side of the
  // centre for a crescent, on the dark side for a gibbous moon.
  const double ex = r * std::cos(2 * kPi * phase);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  if (phase > 0.5) cairo_scale(cr, -1, 1);  // waning: lit on the left
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, -kPi / 2, kPi / 2);
  for (int i = 0; i <= 32; ++i) {
    const double a = kPi / 2 - kPi * i / 32;
    cairo_line_to(cr, ex * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.97, 0.96, 0.9, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  return picture.image();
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
