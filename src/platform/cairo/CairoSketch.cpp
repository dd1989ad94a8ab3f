#include "platform/cairo/CairoSketch.hpp"

namespace nocturo {
namespace {

cairo_line_cap_t cairoCap(LineCap cap) {
  switch (cap) {
    case LineCap::Round: return CAIRO_LINE_CAP_ROUND;
    case LineCap::Square: return CAIRO_LINE_CAP_SQUARE;
    case LineCap::Butt: break;
  }
  return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t cairoJoin(LineJoin join) {
  switch (join) {
    case LineJoin::Round: return CAIRO_LINE_JOIN_ROUND;
    case LineJoin::Bevel: return CAIRO_LINE_JOIN_BEVEL;
    case LineJoin::Miter: break;
  }
  return CAIRO_LINE_JOIN_MITER;
}

}  // namespace

void CairoSketch::newPath() { cairo_new_path(cr_); }
void CairoSketch::moveTo(double x, double y) { cairo_move_to(cr_, x, y); }
void CairoSketch::lineTo(double x, double y) { cairo_line_to(cr_, x, y); }
void CairoSketch::arc(double cx, double cy, double radius, double from, double to) {
  cairo_arc(cr_, cx, cy, radius, from, to);
}
void CairoSketch::arcNegative(double cx, double cy, double radius, double from, double to) {
  cairo_arc_negative(cr_, cx, cy, radius, from, to);
}
void CairoSketch::closePath() { cairo_close_path(cr_); }

void CairoSketch::fill() { cairo_fill(cr_); }
void CairoSketch::fillKeepingPath() { cairo_fill_preserve(cr_); }
void CairoSketch::stroke() { cairo_stroke(cr_); }
void CairoSketch::strokeKeepingPath() { cairo_stroke_preserve(cr_); }

void CairoSketch::setColour(Color c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }
void CairoSketch::setLineWidth(double width) { cairo_set_line_width(cr_, width); }
void CairoSketch::setLineCap(LineCap cap) { cairo_set_line_cap(cr_, cairoCap(cap)); }
void CairoSketch::setLineJoin(LineJoin join) { cairo_set_line_join(cr_, cairoJoin(join)); }
void CairoSketch::setDash(const std::vector<double>& lengths, double offset) {
  cairo_set_dash(cr_, lengths.data(), static_cast<int>(lengths.size()), offset);
}

void CairoSketch::save() { cairo_save(cr_); }
void CairoSketch::restore() { cairo_restore(cr_); }
void CairoSketch::translate(double dx, double dy) { cairo_translate(cr_, dx, dy); }
void CairoSketch::scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }

}  // namespace nocturo
