#include "app/SceneComposition.hpp"
#include "ephemeris/components/MoonPhase.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
#include "ui/PhaseGlyph.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

constexpr float kBarLength = 900;  // canvas units: within the narrower portrait width
constexpr Color kLine{1, 1, 1, 0.5f};
// Behind each row of text: a dark veil that keeps white text at 4.5:1 or more against the
// brightest sky the page clears to (the day's), and darkens the night's a little further.
constexpr Color kBacking{0, 0, 0, 0.55f};

// The page is 1920 units tall in portrait and 1080 in landscape (the canvas matches width
// and height halfway), and the common bar covers its top 260 units on both. A row stands
// at a fraction of the page's height plus an offset, both solved from where the row stands
// on each of the two pages: where it always stood in portrait, and stacked between the
// common bar and the page markers (40 units from the bottom, 40 tall) in landscape, where
// fractions alone would run the rows into each other.
constexpr float kPortraitHeight = 1920;
constexpr float kLandscapeHeight = 1080;

struct RowAnchor {
  float fraction;
  float offset;
};

// Row centres in units above the page's bottom edge on the two pages.
constexpr RowAnchor rowAt(float portraitY, float landscapeY) {
  const float fraction = (portraitY - landscapeY) / (kPortraitHeight - kLandscapeHeight);
  return {fraction, landscapeY - fraction * kLandscapeHeight};
}

// Portrait keeps its rows where anchors and pivots at 0.72, 0.6, 0.45 and 0.2 of the page's
// height put them, and the camera draws the moon's disc small in the gap between the dates'
// row and the sun's bar (PhaseFraming); in landscape the lens puts the disc left of the rows,
// and each row clears the one above by about 15 units, counting the marker and texts that
// hang above and below a bar (see phaseBar, riseSetBar).
constexpr RowAnchor kPhaseRow = rowAt(1381.08f, 685);
constexpr RowAnchor kDateRow = rowAt(1146, 565);
constexpr RowAnchor kSunRow = rowAt(864.3f, 435);
constexpr RowAnchor kMoonRow = rowAt(385.8f, 205);

Layout rowLayout(RowAnchor row, Vector2 size) {
  return {{0.5f, row.fraction}, {0.5f, row.fraction}, {0.5f, 0.5f}, {0, row.offset}, size};
}

Layout barAt(RowAnchor row, float height) { return rowLayout(row, {kBarLength, height}); }

SceneObject* endPoint(SceneParts& parts, const std::string& name, SceneObject* bar, float x) {
  return &parts.uiByTransform(name, bar, Layout::centred({x, 0}, {4, 24}));
}

// A rise/set bar: its marker rides 20 units above the line while the body is up and as far
// below it while it is down, between the last crossing (left) and the next (right). The
// title sits below the line between the two crossing dates, clear of the marker, so that a
// bar takes 215 units of height (85 above the line, 130 below) and two fit a landscape page.
SetRiseTime* riseSetBar(SceneParts& parts, const std::string& name, const std::string& title, SceneObject* page,
                        RowAnchor row) {
  SceneObject& bar = parts.ui(name, page, barAt(row, 6));
  parts.image("Backing", &bar, Layout::centred({0, -22}, {960, 230}), kBacking).raycastTarget = false;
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
  SceneObject& bar = parts.ui("PhaseBar", page, barAt(kPhaseRow, 6));
  parts.image("Backing", &bar, Layout::centred({0, -22}, {1080, 120}), kBacking).raycastTarget = false;
  parts.image("Line", &bar, Layout::fill(), kLine);
  const float half = kBarLength / 2;
  parts.label("NewLeft", &bar, Layout::centred({-half, -50}, {160, 50}), "New", 32);
  parts.label("Full", &bar, Layout::centred({0, -50}, {160, 50}), "Full", 32);
  parts.label("NewRight", &bar, Layout::centred({half, -50}, {160, 50}), "New", 32);
  SceneObject& marker = parts.uiByTransform("Marker", &bar, Layout::centred({-half, 0}, {56, 56}));
  marker.addComponent<RawImage>().raycastTarget = false;
  auto& widget = marker.addComponent<MoonPhase>();
  marker.addComponent<PhaseGlyph>().phaseBar = &widget;
  widget.start_obj = endPoint(parts, "Start", &bar, -half);
  widget.end_obj = endPoint(parts, "End", &bar, half);
  return &widget;
}

TextLabel* dateLabel(SceneParts& parts, SceneObject* page, const std::string& name, const std::string& caption,
                     float x) {
  Layout layout = rowLayout(kDateRow, {400, 60});
  layout.position.x = x;
  SceneObject& box = parts.ui(name + "Box", page, layout);
  parts.label("Caption", &box, Layout::at({0, 0.5f}, {0, 0}, {260, 60}), caption, 32, TextAlign::MiddleLeft);
  return &parts.label(name, &box, Layout::at({1, 0.5f}, {0, 0}, {140, 60}), "", 44, TextAlign::MiddleRight);
}

}  // namespace

void composePhasePage(SceneParts& parts, AppScene& s) {
  SceneObject* page = s.phasePage;
  parts.image("PlaceNameBacking", page, Layout::rowFromTop(280, 70, 48), kBacking).raycastTarget = false;
  SceneObject& dates = parts.ui("DateRowBacking", page, rowLayout(kDateRow, {900, 70}));
  parts.image("Backing", &dates, Layout::fill(), kBacking).raycastTarget = false;
  parts.label("PlaceName", page, Layout::rowFromTop(280, 70, 48), "", 44).gameObject().setTag("addressText");
  s.phaseBar = phaseBar(parts, page);
  s.nextFullLabel = dateLabel(parts, page, "NextFull", "Next full moon", -220);
  s.nextNewLabel = dateLabel(parts, page, "NextNew", "Next new moon", 220);
  s.sunBar = riseSetBar(parts, "SunBar", "Sun", page, kSunRow);
  s.moonBar = riseSetBar(parts, "MoonBar", "Moon", page, kMoonRow);
  s.phaseDetails = composePhaseDetails(parts, page);
}

}  // namespace nocturo
