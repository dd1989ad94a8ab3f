#include "platform/canvas/recording/CanvasRecorder.hpp"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

using nlohmann::json;

bool allFinite(std::initializer_list<double> numbers) {
  return std::all_of(numbers.begin(), numbers.end(), [](double n) { return std::isfinite(n); });
}

// A CSS colour channel: the canvas keeps 8 bits of each anyway.
int channel(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }

const char* capName(LineCap cap) {
  switch (cap) {
    case LineCap::Round: return "round";
    case LineCap::Square: return "square";
    case LineCap::Butt: break;
  }
  return "butt";
}

const char* joinName(LineJoin join) {
  switch (join) {
    case LineJoin::Round: return "round";
    case LineJoin::Bevel: return "bevel";
    case LineJoin::Miter: break;
  }
  return "miter";
}

}  // namespace

// A fresh context's lines are 1 wide; every other starting value is already the Sketch's.
CanvasRecorder::CanvasRecorder() { steps_.push_back(json::object({{"lineWidth", 2}})); }

void CanvasRecorder::call(const char* method, std::initializer_list<double> arguments) {
  if (!allFinite(arguments)) return;
  json step = json::array({method});
  for (double a : arguments) step.push_back(a);
  steps_.push_back(std::move(step));
}

void CanvasRecorder::recordArc(double cx, double cy, double radius, double from, double to, bool anticlockwise) {
  if (!allFinite({cx, cy, radius, from, to})) return;
  // The canvas throws on a negative radius; Cairo draws a line to the centre, as radius 0 does.
  steps_.push_back(json::array({"arc", cx, cy, std::max(radius, 0.0), from, to, anticlockwise}));
}

void CanvasRecorder::newPath() { call("beginPath", {}); }
void CanvasRecorder::moveTo(double x, double y) { call("moveTo", {x, y}); }
void CanvasRecorder::lineTo(double x, double y) { call("lineTo", {x, y}); }
void CanvasRecorder::arc(double cx, double cy, double radius, double from, double to) {
  recordArc(cx, cy, radius, from, to, false);
}
void CanvasRecorder::arcNegative(double cx, double cy, double radius, double from, double to) {
  recordArc(cx, cy, radius, from, to, true);
}
void CanvasRecorder::closePath() { call("closePath", {}); }

void CanvasRecorder::fill() {
  fillKeepingPath();
  newPath();
}
void CanvasRecorder::fillKeepingPath() { steps_.push_back(json::array({"fill", "nonzero"})); }
void CanvasRecorder::stroke() {
  strokeKeepingPath();
  newPath();
}
void CanvasRecorder::strokeKeepingPath() { call("stroke", {}); }

// Cairo has one source for fills and strokes; its alpha goes to globalAlpha so that the
// colour text needs no fractions.
void CanvasRecorder::setColour(Color c) {
  if (!allFinite({c.r, c.g, c.b, c.a})) return;
  const std::string css = "rgb(" + std::to_string(channel(c.r)) + "," + std::to_string(channel(c.g)) + "," +
                          std::to_string(channel(c.b)) + ")";
  steps_.push_back(json::object({{"fillStyle", css}, {"strokeStyle", css}, {"globalAlpha", std::clamp(c.a, 0.0f, 1.0f)}}));
}

void CanvasRecorder::setLineWidth(double width) {
  if (allFinite({width})) steps_.push_back(json::object({{"lineWidth", width}}));
}
void CanvasRecorder::setLineCap(LineCap cap) { steps_.push_back(json::object({{"lineCap", capName(cap)}})); }
void CanvasRecorder::setLineJoin(LineJoin join) { steps_.push_back(json::object({{"lineJoin", joinName(join)}})); }

void CanvasRecorder::setDash(const std::vector<double>& lengths, double offset) {
  if (!allFinite({offset}) || !std::all_of(lengths.begin(), lengths.end(), [](double l) { return std::isfinite(l); }))
    return;
  steps_.push_back(json::array({"setLineDash", lengths}));
  steps_.push_back(json::object({{"lineDashOffset", offset}}));
}

void CanvasRecorder::save() { call("save", {}); }
void CanvasRecorder::restore() { call("restore", {}); }
void CanvasRecorder::translate(double dx, double dy) { call("translate", {dx, dy}); }
void CanvasRecorder::scale(double sx, double sy) { call("scale", {sx, sy}); }

}  // namespace nocturo
