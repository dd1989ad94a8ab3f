#include "ui/PhaseDetailsScene.hpp"

#include <string>

#include "app/SceneParts.hpp"
#include "platform/UiControls.hpp"
#include "ui/PhasePageLayout.hpp"
#include "ui/SunDayStrip.hpp"

namespace nocturo {
namespace {

constexpr float kStripLength = 480;
constexpr float kStripHeight = 28;
constexpr float kRowHeight = 30;
constexpr int kFont = 21;
constexpr Color kCaption{0.8f, 0.8f, 0.85f, 1};
// Behind the texts, as behind the page's rows: a dark veil that keeps them at 4.5:1 or more
// against the day's sky.
constexpr Color kVeil{0, 0, 0, 0.55f};

SceneObject& veil(SceneParts& parts, const std::string& name, SceneObject* parent, const Layout& layout) {
  ImageControl& image = parts.image(name, parent, layout, kVeil);
  image.raycastTarget = false;
  return image.gameObject();
}

// Name, morning and evening columns across the strip's width, under it.
void tableRow(SceneParts& parts, SceneObject* table, SunDayStrip& strip, int row, const std::string& name) {
  const float y = -kStripHeight / 2 - 14 - kRowHeight * (static_cast<float>(row) + 0.5f);
  const std::string suffix = std::to_string(row);
  // The name's column reaches the morning's, so that "Astronomical" fits at any font size
  // the page's scale rounds to.
  parts.label("Name" + suffix, table, Layout::centred({-kStripLength / 2 + 75, y}, {150, kRowHeight}), name, kFont,
              TextAlign::MiddleLeft)
      .color = kCaption;
  TextLabel& morning =
      parts.label("Morning" + suffix, table, Layout::centred({kStripLength / 2 - 250, y}, {160, kRowHeight}), "", kFont);
  TextLabel& evening =
      parts.label("Evening" + suffix, table, Layout::centred({kStripLength / 2 - 80, y}, {160, kRowHeight}), "", kFont);
  strip.morning_txt[row] = &morning;
  strip.evening_txt[row] = &evening;
}

SunDayStrip& sunDayStrip(SceneParts& parts, SceneObject* page, PhasePageLayout& layout) {
  SceneObject& group = parts.ui("SunDay", page, Layout::centred({0, 0}, {kStripLength, kStripHeight}));
  layout.add(PhaseBlock::SunDay, &group);
  auto& strip = group.addComponent<SunDayStrip>();
  strip.length = kStripLength;
  // From the hours over the strip (44 units up) to the table's last row (208 down).
  veil(parts, "Veil", &group, Layout::centred({0, -82}, {kStripLength + 40, 262}));
  // A day has at most 11 stretches (night, three twilights and blue hour each way, the
  // golden hours and the day); a polar edge can split one more.
  for (int i = 0; i < 14; ++i) {
    Layout band{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
    strip.bands.push_back(&parts.image("Band" + std::to_string(i), &group, band, Color::black()));
  }
  // The hours over the strip, the ends' inside it so that they stay on the page.
  const float over = kStripHeight / 2 + 16;
  parts.label("Midnight", &group, Layout::centred({-kStripLength / 2 + 40, over}, {80, 28}), "0h", 20,
              TextAlign::MiddleLeft);
  parts.label("Noon", &group, Layout::centred({0, over}, {80, 28}), "12h", 20);
  parts.label("Midnight2", &group, Layout::centred({kStripLength / 2 - 40, over}, {80, 28}), "24h", 20,
              TextAlign::MiddleRight);
  SceneObject& marker = parts.uiByTransform("Now", &group, Layout::centred({0, 0}, {6, kStripHeight + 16}));
  marker.addComponent<ImageControl>().color = Color::white();
  strip.marker = &marker;
  for (int i = 0; i < kSunDayRows; ++i) tableRow(parts, &group, strip, i, sunDayRowNames()[i]);
  return strip;
}

}  // namespace

PhaseDetails composePhaseDetails(SceneParts& parts, SceneObject* page, PhasePageLayout& layout) {
  PhaseDetails d;
  d.strip = &sunDayStrip(parts, page, layout);
  const Layout line = Layout::centred({0, 0}, {kStripLength, 30});
  layout.add(PhaseBlock::RiseSet, &veil(parts, "RiseSetVeil", page, line));
  d.riseSet = &parts.label("RiseSetConvention", page, line, "", 22);
  d.riseSet->color = kCaption;
  layout.add(PhaseBlock::RiseSet, &d.riseSet->gameObject());
  // Four lines at most.
  const Layout state = Layout::centred({0, 0}, {420, 120});
  layout.add(PhaseBlock::MoonState, &veil(parts, "MoonStateVeil", page, state));
  d.moonState = &parts.label("MoonState", page, state, "", 24);
  layout.add(PhaseBlock::MoonState, &d.moonState->gameObject());
  return d;
}

}  // namespace nocturo
