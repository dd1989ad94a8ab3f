#include "app/SceneComposition.hpp"
#include "ephemeris/MoonPhase.hpp"
#include "ephemeris/SetRiseTime.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

constexpr float kBarLength = 900;  // canvas units: within the narrower portrait width
constexpr Color kLine{1, 1, 1, 0.5f};

// The bars sit at fractions of the page's height so that the same layout fits a portrait
// page (1920 units tall) and a landscape one (1080) below the common bar.
Layout barAt(float heightFraction, float height) { return Layout::at({0.5f, heightFraction}, {0, 0}, {kBarLength, height}); }

SceneObject* endPoint(SceneParts& parts, const std::string& name, SceneObject* bar, float x) {
  return &parts.uiByTransform(name, bar, Layout::centred({x, 0}, {4, 24}));
}

// A rise/set bar: its marker rides 20 units above the line while the body is up and as far
// below it while it is down, between the last crossing (left) and the next (right).
SetRiseTime* riseSetBar(SceneParts& parts, const std::string& name, const std::string& title, SceneObject* page,
                        float heightFraction) {
  SceneObject& bar = parts.ui(name, page, barAt(heightFraction, 6));
  parts.image("Line", &bar, Layout::fill(), kLine);
  parts.label("Title", &bar, Layout::centred({0, 130}, {300, 60}), title, 40);
  SceneObject& marker = parts.uiByTransform("Marker", &bar, Layout::centred({0, 20}, {48, 48}));
  marker.addComponent<ImageControl>();
  auto& widget = marker.addComponent<SetRiseTime>();
  const float half = kBarLength / 2;
  widget.start_obj = endPoint(parts, "Start", &bar, -half);
  widget.end_obj = endPoint(parts, "End", &bar, half);
  widget.start_txt = &parts.label("StartText", &bar, Layout::centred({-half + 100, 60}, {200, 50}), "", 36);
  widget.end_txt = &parts.label("EndText", &bar, Layout::centred({half - 100, 60}, {200, 50}), "", 36);
  widget.startDate_txt = &parts.label("StartDate", &bar, Layout::centred({-half + 100, -80}, {200, 100}), "", 32);
  widget.endDate_txt = &parts.label("EndDate", &bar, Layout::centred({half - 100, -80}, {200, 100}), "", 32);
  widget.riseIcon = Sprite{name + "_rise"};
  widget.setIcon = Sprite{name + "_set"};
  return &widget;
}

// New moon at the left end, full in the middle, new again at the right.
MoonPhase* phaseBar(SceneParts& parts, SceneObject* page) {
  SceneObject& bar = parts.ui("PhaseBar", page, barAt(0.72f, 6));
  parts.image("Line", &bar, Layout::fill(), kLine);
  const float half = kBarLength / 2;
  parts.label("NewLeft", &bar, Layout::centred({-half, -50}, {160, 50}), "New", 32);
  parts.label("Full", &bar, Layout::centred({0, -50}, {160, 50}), "Full", 32);
  parts.label("NewRight", &bar, Layout::centred({half, -50}, {160, 50}), "New", 32);
  SceneObject& marker = parts.uiByTransform("Marker", &bar, Layout::centred({-half, 0}, {56, 56}));
  marker.addComponent<ImageControl>().sprite = Sprite{"moon_marker"};
  auto& widget = marker.addComponent<MoonPhase>();
  widget.start_obj = endPoint(parts, "Start", &bar, -half);
  widget.end_obj = endPoint(parts, "End", &bar, half);
  return &widget;
}

TextLabel* dateLabel(SceneParts& parts, SceneObject* page, const std::string& name, const std::string& caption,
                     float x) {
  SceneObject& box = parts.ui(name + "Box", page, Layout::at({0.5f, 0.6f}, {x, 0}, {400, 60}));
  parts.label("Caption", &box, Layout::at({0, 0.5f}, {0, 0}, {260, 60}), caption, 32, TextAlign::MiddleLeft);
  return &parts.label(name, &box, Layout::at({1, 0.5f}, {0, 0}, {140, 60}), "", 44, TextAlign::MiddleRight);
}

}  // namespace

void composePhasePage(SceneParts& parts, AppScene& s) {
  SceneObject* page = s.phasePage;
  parts.label("PlaceName", page, Layout::rowFromTop(280, 70, 48), "", 44).gameObject().setTag("addressText");
  s.phaseBar = phaseBar(parts, page);
  s.nextFullLabel = dateLabel(parts, page, "NextFull", "Next full moon", -220);
  s.nextNewLabel = dateLabel(parts, page, "NextNew", "Next new moon", 220);
  s.sunBar = riseSetBar(parts, "SunBar", "Sun", page, 0.45f);
  s.moonBar = riseSetBar(parts, "MoonBar", "Moon", page, 0.2f);
}

}  // namespace nocturo
