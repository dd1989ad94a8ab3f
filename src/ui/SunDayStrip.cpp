#include "ui/SunDayStrip.hpp"

#include <algorithm>

#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

Color SunDayStrip::colourOf(SunBand band) {
  switch (band) {
    case SunBand::Night: return {0.04f, 0.05f, 0.12f, 1};
    case SunBand::Astronomical: return {0.09f, 0.12f, 0.28f, 1};
    case SunBand::Nautical: return {0.16f, 0.24f, 0.50f, 1};
    case SunBand::Blue: return {0.22f, 0.38f, 0.80f, 1};
    case SunBand::Golden: return {0.96f, 0.68f, 0.25f, 1};
    case SunBand::Day: return {0.55f, 0.78f, 0.98f, 1};
    case SunBand::Unknown: break;
  }
  return {0.3f, 0.3f, 0.3f, 1};
}

void SunDayStrip::show(const SunDay& day, const DateTime& target, float zisa) {
  constexpr float kMinutes = 24 * 60;
  const std::vector<DayBand> runs = dayBands(day.minuteElevations);
  for (size_t i = 0; i < bands.size(); ++i) {
    SceneObject& o = bands[i]->gameObject();
    // More stretches than the pool holds (never on a real day) leave the last band to cover
    // the rest of the day in its colour.
    o.setActive(i < runs.size());
    if (i >= runs.size()) continue;
    const int end = i + 1 == bands.size() ? runs.back().end : runs[i].end;
    auto* rect = o.getComponent<RectTransform>();
    rect->anchoredPosition.x = length * static_cast<float>(runs[i].first) / kMinutes;
    rect->sizeDelta.x = length * static_cast<float>(end - runs[i].first) / kMinutes;
    bands[i]->color = colourOf(runs[i].band);
  }
  if (marker) {
    const double minutes = (target - day.start).totalMinutes();
    marker->localPosition.x = length * (std::clamp(static_cast<float>(minutes), 0.0f, kMinutes) / kMinutes - 0.5f);
  }
  const std::array<SunDayRow, kSunDayRows> rows = sunDayRows(day, zisa);
  for (int i = 0; i < kSunDayRows; ++i) {
    if (morning_txt[i]) morning_txt[i]->text = rows[i].morning;
    if (evening_txt[i]) evening_txt[i]->text = rows[i].evening;
  }
}

}  // namespace nocturo
