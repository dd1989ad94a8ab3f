#include "app/SceneComposition.hpp"
#include "ephemeris/components/MoonPhase.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
#include "ui/PhaseGlyph.hpp"
#include "ui/PhasePageLayout.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

constexpr float kBarLength = 900;  // canvas units: within the narrower portrait width
constexpr Color kLine{1, 1, 1, 0.5f};
// Behind each row of text: a dark veil that keeps white text at 4.5:1 or more against the
// brightest sky the page clears to (the day's), and darkens the night's a little further.
constexpr Color kBacking{0, 0, 0, 0.55f};

// Each row is placed as a block by the page's layout (PhasePageLayout), which anchors it at
// the page's bottom-left corner and scales it with the page; here it is built about its own
// centre, with its backing drawn to the extent the plan counts for it (blockExtent).
Layout rowLayout(Vector2 size) { return Layout::centred({0, 0}, size); }

Layout barAt(float height) { return rowLayout({kBarLength, height}); }

SceneObject* endPoint(SceneParts& parts, const std::string& name, SceneObject* bar, float x) {
  return &parts.uiByTransform(name, bar, Layout::centred({x, 0}, {4, 24}));
}

// A rise/set bar: its marker rides 20 units above the line while the body is up and as far
// below it while it is down, between the last crossing (left) and the next (right). The
// title sits below the line between the two crossing dates, clear of the marker, so that a
// bar's texts take 215 units of height (85 above the line, 130 below), its backing 222.
SetRiseTime* riseSetBar(SceneParts& parts, const std::string& name, const std::string& title, SceneObject* page) {
  SceneObject& bar = parts.ui(name, page, barAt(6));
  parts.image("Backing", &bar, Layout::centred({0, -23}, {960, 222}), kBacking).raycastTarget = false;
  parts.image("Line", &bar, Layout::fill(), kLine);
  parts.label("Title", &bar, Layout::centred({0, -80}, {300, 60}), title, 40);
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
  SceneObject& bar = parts.ui("PhaseBar", page, barAt(6));
  // From the marks under the line (75 down) to the marker's glyph over it (28 up); the marks
  // at the ends reach 50 past them.
  parts.image("Backing", &bar, Layout::centred({0, -24}, {1000, 112}), kBacking).raycastTarget = false;
  parts.image("Line", &bar, Layout::fill(), kLine);
  const float half = kBarLength / 2;
  parts.label("NewLeft", &bar, Layout::centred({-half, -50}, {100, 50}), "New", 32);
  parts.label("Full", &bar, Layout::centred({0, -50}, {100, 50}), "Full", 32);
  parts.label("NewRight", &bar, Layout::centred({half, -50}, {100, 50}), "New", 32);
  SceneObject& marker = parts.uiByTransform("Marker", &bar, Layout::centred({-half, 0}, {56, 56}));
  marker.addComponent<RawImage>().raycastTarget = false;
  auto& widget = marker.addComponent<MoonPhase>();
  marker.addComponent<PhaseGlyph>().phaseBar = &widget;
  widget.start_obj = endPoint(parts, "Start", &bar, -half);
  widget.end_obj = endPoint(parts, "End", &bar, half);
  return &widget;
}

TextLabel* dateLabel(SceneParts& parts, SceneObject* page, PhasePageLayout& layout, const std::string& name,
                     const std::string& caption, float x) {
  SceneObject& box = parts.ui(name + "Box", page, rowLayout({400, 60}));
  layout.add(PhaseBlock::Dates, &box, {x, 0});
  parts.label("Caption", &box, Layout::at({0, 0.5f}, {0, 0}, {260, 60}), caption, 32, TextAlign::MiddleLeft);
  return &parts.label(name, &box, Layout::at({1, 0.5f}, {0, 0}, {140, 60}), "", 44, TextAlign::MiddleRight);
}

}  // namespace

void composePhasePage(SceneParts& parts, AppScene& s) {
  SceneObject* page = s.phasePage;
  auto& layout = page->addComponent<PhasePageLayout>();
  parts.image("PlaceNameBacking", page, Layout::rowFromTop(280, 70, 48), kBacking).raycastTarget = false;
  SceneObject& dates = parts.ui("DateRowBacking", page, rowLayout({900, 70}));
  layout.add(PhaseBlock::Dates, &dates);
  parts.image("Backing", &dates, Layout::fill(), kBacking).raycastTarget = false;
  parts.label("PlaceName", page, Layout::rowFromTop(280, 70, 48), "", 44).gameObject().setTag("addressText");
  s.phaseBar = phaseBar(parts, page);
  layout.add(PhaseBlock::PhaseBar, s.phaseBar->gameObject().parent());
  s.nextFullLabel = dateLabel(parts, page, layout, "NextFull", "Next full moon", -220);
  s.nextNewLabel = dateLabel(parts, page, layout, "NextNew", "Next new moon", 220);
  s.sunBar = riseSetBar(parts, "SunBar", "Sun", page);
  layout.add(PhaseBlock::SunBar, s.sunBar->gameObject().parent());
  s.moonBar = riseSetBar(parts, "MoonBar", "Moon", page);
  layout.add(PhaseBlock::MoonBar, s.moonBar->gameObject().parent());
  s.phaseDetails = composePhaseDetails(parts, page, layout);
}

}  // namespace nocturo
