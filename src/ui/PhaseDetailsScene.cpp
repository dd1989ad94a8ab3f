#include "ui/PhaseDetailsScene.hpp"

#include <string>

#include "app/SceneParts.hpp"
#include "platform/UiControls.hpp"
#include "ui/SunDayStrip.hpp"

namespace nocturo {
namespace {

// The page is 1080 × 1920 canvas units in portrait and 1920 × 1080 in landscape. An element
// whose centre must stand at one point of each is anchored at the fraction of the page that
// moves it by the difference between the two, plus an offset (the phase page's rows are
// placed the same way, in height only).
struct Spot {
  float x, y;  // centre, canvas units from the page's centre (x) and bottom (y)
};

Layout placed(Spot portrait, Spot landscape, Vector2 size) {
  const float fx = ((landscape.x + 960) - (portrait.x + 540)) / (1920.0f - 1080.0f);
  const float fy = (portrait.y - landscape.y) / (1920.0f - 1080.0f);
  const Vector2 anchor{fx, fy};
  const Vector2 offset{portrait.x + 540 - fx * 1080, landscape.y - fy * 1080};
  return {anchor, anchor, {0.5f, 0.5f}, offset, size};
}

constexpr float kStripLength = 480;
constexpr float kStripHeight = 28;
constexpr float kRowHeight = 30;
constexpr int kFont = 21;
constexpr Color kCaption{0.8f, 0.8f, 0.85f, 1};
// Behind the texts, as behind the page's rows: a dark veil that keeps them at 4.5:1 or more
// against the day's sky.
constexpr Color kVeil{0, 0, 0, 0.55f};

void veil(SceneParts& parts, const std::string& name, SceneObject* parent, const Layout& layout) {
  parts.image(name, parent, layout, kVeil).raycastTarget = false;
}

// Name, morning and evening columns across the strip's width, under it.
void tableRow(SceneParts& parts, SceneObject* table, SunDayStrip& strip, int row, const std::string& name) {
  const float y = -kStripHeight / 2 - 14 - kRowHeight * (static_cast<float>(row) + 0.5f);
  const std::string suffix = std::to_string(row);
  parts.label("Name" + suffix, table, Layout::centred({-kStripLength / 2 + 70, y}, {140, kRowHeight}), name, kFont,
              TextAlign::MiddleLeft)
      .color = kCaption;
  TextLabel& morning =
      parts.label("Morning" + suffix, table, Layout::centred({kStripLength / 2 - 250, y}, {160, kRowHeight}), "", kFont);
  TextLabel& evening =
      parts.label("Evening" + suffix, table, Layout::centred({kStripLength / 2 - 80, y}, {160, kRowHeight}), "", kFont);
  strip.morning_txt[row] = &morning;
  strip.evening_txt[row] = &evening;
}

SunDayStrip& sunDayStrip(SceneParts& parts, SceneObject* page) {
  // In portrait between the sun's bar (its texts end 734 units up) and the moon's (from 471);
  // in landscape below the moon's state, right of the bars (which end 450 from the centre).
  SceneObject& group = parts.ui("SunDay", page, placed({0, 686}, {710, 560}, {kStripLength, kStripHeight}));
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

PhaseDetails composePhaseDetails(SceneParts& parts, SceneObject* page) {
  PhaseDetails d;
  d.strip = &sunDayStrip(parts, page);
  veil(parts, "RiseSetVeil", page, placed({0, 200}, {710, 330}, {kStripLength, 30}));
  d.riseSet = &parts.label("RiseSetConvention", page, placed({0, 200}, {710, 330}, {kStripLength, 30}), "", 22);
  d.riseSet->color = kCaption;
  // In landscape clear of the phase bar's "New" (to 530 units right of the centre) and under
  // the place's row (from 730 units up); four lines at most.
  veil(parts, "MoonStateVeil", page, placed({0, 1490}, {745, 667}, {420, 120}));
  d.moonState = &parts.label("MoonState", page, placed({0, 1490}, {745, 667}, {420, 120}), "", 24);
  return d;
}

}  // namespace nocturo
