#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/canvas/recording/CanvasRecorder.hpp"

namespace nocturo {
namespace {

using nlohmann::json;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The steps after the one that every recording opens with.
json stepsOf(const std::function<void(Sketch&)>& draw) {
  CanvasRecorder recorder;
  draw(recorder);
  json steps = recorder.steps();
  steps.erase(steps.begin());
  return steps;
}

TEST(CanvasRecorderTest, AFreshContextIsGivenTheSketchesStartingLineWidth) {
  CanvasRecorder recorder;
  EXPECT_EQ(recorder.steps(), json::parse(R"([{"lineWidth": 2}])"));
}

TEST(CanvasRecorderTest, SketchCallsBecomeTheCanvasStepsThatDrawAlike) {
  struct Case {
    std::string what;
    std::function<void(Sketch&)> draw;
    const char* steps;
  };
  const Case cases[] = {
      {"a fill begins a new path", [](Sketch& s) { s.fill(); }, R"([["fill", "nonzero"], ["beginPath"]])"},
      {"a kept fill does not", [](Sketch& s) { s.fillKeepingPath(); }, R"([["fill", "nonzero"]])"},
      {"a stroke begins a new path", [](Sketch& s) { s.stroke(); }, R"([["stroke"], ["beginPath"]])"},
      {"a kept stroke does not", [](Sketch& s) { s.strokeKeepingPath(); }, R"([["stroke"]])"},
      {"path", [](Sketch& s) { s.newPath(), s.moveTo(1, 2), s.lineTo(3.5, -4), s.closePath(); },
       R"([["beginPath"], ["moveTo", 1, 2], ["lineTo", 3.5, -4], ["closePath"]])"},
      {"arc clockwise on screen", [](Sketch& s) { s.arc(5, 6, 3, 0, 1.5); },
       R"([["arc", 5, 6, 3, 0, 1.5, false]])"},
      {"arcNegative anticlockwise", [](Sketch& s) { s.arcNegative(5, 6, 3, 1.5, -1.5); },
       R"([["arc", 5, 6, 3, 1.5, -1.5, true]])"},
      {"a negative radius is a line to the centre, as Cairo draws it", [](Sketch& s) { s.arc(5, 6, -3, 0, 1); },
       R"([["arc", 5, 6, 0, 0, 1, false]])"},
      {"one colour fills and strokes, its alpha global",
       [](Sketch& s) { s.setColour({1, 0.5f, 0, 0.25f}); },
       R"css([{"fillStyle": "rgb(255,128,0)", "strokeStyle": "rgb(255,128,0)", "globalAlpha": 0.25}])css"},
      {"colours beyond 0..1 are clamped", [](Sketch& s) { s.setColour({-0.5f, 2, 0.2f, 3}); },
       R"css([{"fillStyle": "rgb(0,255,51)", "strokeStyle": "rgb(0,255,51)", "globalAlpha": 1}])css"},
      {"line", [](Sketch& s) { s.setLineWidth(0.75), s.setLineCap(LineCap::Round), s.setLineJoin(LineJoin::Bevel); },
       R"([{"lineWidth": 0.75}, {"lineCap": "round"}, {"lineJoin": "bevel"}])"},
      {"other caps and joins",
       [](Sketch& s) { s.setLineCap(LineCap::Square), s.setLineCap(LineCap::Butt), s.setLineJoin(LineJoin::Round), s.setLineJoin(LineJoin::Miter); },
       R"([{"lineCap": "square"}, {"lineCap": "butt"}, {"lineJoin": "round"}, {"lineJoin": "miter"}])"},
      {"dash with its offset", [](Sketch& s) { s.setDash({4, 2.5}, 1.25); },
       R"([["setLineDash", [4, 2.5]], {"lineDashOffset": 1.25}])"},
      {"solid again, from the start", [](Sketch& s) { s.setDash({}); },
       R"([["setLineDash", []], {"lineDashOffset": 0}])"},
      {"state and transform", [](Sketch& s) { s.save(), s.translate(3, 4), s.scale(-1, 2), s.restore(); },
       R"([["save"], ["translate", 3, 4], ["scale", -1, 2], ["restore"]])"},
      {"steps with numbers that are not finite are left out",
       [](Sketch& s) {
         s.moveTo(kNaN, 0), s.lineTo(0, kInf), s.arc(0, 0, 1, 0, kNaN), s.arcNegative(kInf, 0, 1, 0, 1);
         s.setLineWidth(kNaN), s.setDash({1, kInf}), s.setDash({1}, kNaN), s.translate(kNaN, 0), s.scale(1, -kInf);
         s.setColour({static_cast<float>(kNaN), 0, 0, 1});
       },
       "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(stepsOf(c.draw), json::parse(c.steps));
  }
}

TEST(CanvasRecorderTest, TheScriptCarriesEveryNumberToTheLastBit) {
  const double values[] = {0.1 + 0.2, 1.0 / 3, -1e-300, 12345.678901234567, std::nextafter(1.0, 2.0)};
  for (double v : values) {
    SCOPED_TRACE(v);
    CanvasRecorder recorder;
    recorder.moveTo(v, -v);
    const json back = json::parse(recorder.script());
    EXPECT_EQ(back, recorder.steps());
    EXPECT_EQ(back.back()[1].get<double>(), v);
    EXPECT_EQ(back.back()[2].get<double>(), -v);
  }
}

}  // namespace
}  // namespace nocturo
