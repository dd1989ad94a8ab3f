#pragma once
#include <cairo.h>

#include "platform/Sketch.hpp"

namespace nocturo {

// A Sketch drawn straight onto a Cairo context, which the Sketch's rules were taken from: each
// call is the one Cairo call, so the pictures are Cairo's to the bit.
class CairoSketch : public Sketch {
 public:
  explicit CairoSketch(cairo_t* cr) : cr_(cr) {}

  void newPath() override;
  void moveTo(double x, double y) override;
  void lineTo(double x, double y) override;
  void arc(double cx, double cy, double radius, double from, double to) override;
  void arcNegative(double cx, double cy, double radius, double from, double to) override;
  void closePath() override;

  void fill() override;
  void fillKeepingPath() override;
  void stroke() override;
  void strokeKeepingPath() override;

  void setColour(Color colour) override;
  void setLineWidth(double width) override;
  void setLineCap(LineCap cap) override;
  void setLineJoin(LineJoin join) override;
  void setDash(const std::vector<double>& lengths, double offset) override;

  void save() override;
  void restore() override;
  void translate(double dx, double dy) override;
  void scale(double sx, double sy) override;

 private:
  cairo_t* cr_;
};

}  // namespace nocturo
