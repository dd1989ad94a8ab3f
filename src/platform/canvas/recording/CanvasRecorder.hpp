#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Sketch.hpp"

namespace nocturo {

// A Sketch kept as the Canvas 2D steps that draw the same picture on a fresh context, with
// the Sketch's (Cairo's) rules where the canvas's differ: a plain fill or stroke begins a new
// path, winding is non-zero, the first line is 2 wide, one colour fills and strokes, a
// negative radius is an arc of radius 0, and a step with a number that is not finite is left
// out, as the canvas would ignore it. Each step is a JSON array [method, arguments...] to
// call, or an object of property values to assign, in order.
class CanvasRecorder : public Sketch {
 public:
  CanvasRecorder();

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

  const nlohmann::json& steps() const { return steps_; }
  // The steps as JSON text, numbers to the last bit, for the page to parse.
  std::string script() const { return steps_.dump(); }

 private:
  void call(const char* method, std::initializer_list<double> arguments);
  void recordArc(double cx, double cy, double radius, double from, double to, bool anticlockwise);

  nlohmann::json steps_ = nlohmann::json::array();
};

}  // namespace nocturo
