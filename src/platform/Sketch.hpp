#pragma once
#include <functional>
#include <vector>

#include "platform/Color.hpp"
#include "platform/Image.hpp"

namespace nocturo {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

// A vector picture being drawn: a path of lines and arcs, filled or stroked anti-aliased in a
// colour, under a transform. Units are pixels of the picture (origin top-left, y down) and
// angles are radians, growing from +x towards +y. The drawing starts as Cairo's does: no path,
// opaque black, lines 2 wide with butt caps and mitred joins, no dash, no transform.
class Sketch {
 public:
  virtual ~Sketch() = default;

  virtual void newPath() = 0;
  virtual void moveTo(double x, double y) = 0;
  virtual void lineTo(double x, double y) = 0;
  // An arc of the circle about (cx, cy) from angle `from`, with angles growing (arc) or
  // shrinking (arcNegative) to `to`; joined by a line from the current point, if any.
  virtual void arc(double cx, double cy, double radius, double from, double to) = 0;
  virtual void arcNegative(double cx, double cy, double radius, double from, double to) = 0;
  virtual void closePath() = 0;

  // Fill (non-zero winding) or stroke the path; the plain forms then begin a new path, the
  // keeping forms leave it for the next paint.
  virtual void fill() = 0;
  virtual void fillKeepingPath() = 0;
  virtual void stroke() = 0;
  virtual void strokeKeepingPath() = 0;

  virtual void setColour(Color colour) = 0;
  virtual void setLineWidth(double width) = 0;
  virtual void setLineCap(LineCap cap) = 0;
  virtual void setLineJoin(LineJoin join) = 0;
  // On and off lengths in turn, from the start of each stroked sub-path shifted by offset;
  // none for solid lines.
  virtual void setDash(const std::vector<double>& lengths, double offset = 0) = 0;

  // The state (colour, line, dash, transform) is saved and restored; the path is not.
  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void translate(double dx, double dy) = 0;
  virtual void scale(double sx, double sy) = 0;
};

// A transparent picture of width × height (at least 1 × 1) that draw has drawn on, as straight
// (not premultiplied) RGBA. Defined by the build's drawing library: Cairo on the desktop, the
// page's Canvas 2D in the browser.
Image drawSketch(int width, int height, const std::function<void(Sketch&)>& draw);

}  // namespace nocturo
