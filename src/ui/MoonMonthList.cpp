#include "ui/MoonMonthList.hpp"

#include <cmath>
#include <cstdio>

#include "app/Main.hpp"
#include "core/Format.hpp"
#include "ephemeris/MoonState.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "listview/RecyclableItemsScrollContent.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"
#include "settings/SettingsKeys.hpp"
#include "ui/DateViewer.hpp"
#include "ui/SkyDayTexts.hpp"

namespace nocturo {

void MoonMonthList::open() {
  if (!main || !main->MoonLoc || !scrollContent) return;
  zisa_ = engine().settings().getFloat(keys::zisa_sec, 0);
  lat_ = main->c_lat;
  lon_ = main->c_lon;
  const DateTime target = main->target_time;
  const DateTime local = target.addSeconds(zisa_);
  year_ = local.year();
  yearStart_ = DateTime::utc(year_, 1, 1).addSeconds(-zisa_);
  days_ = DateTime::isLeapYear(year_) ? 366 : 365;
  computed_.clear();
  phases_ = principalPhases(yearStart_, yearStart_.addDays(days_), main->MoonLoc->moonSamplers(lat_, lon_).elongation);
  auto indexOf = [&](const DateTime& utc) {
    return static_cast<int>(std::floor((utc - yearStart_).totalHours() / 24.0));
  };
  targetIndex_ = indexOf(target);
  todayIndex_ = indexOf(engine().clock().utcNow());
  scrollContent->Initialize(this);
  // The 1st of the target's month at the top: the scroller recycles its rows there.
  const int first = indexOf(DateTime::utc(year_, local.month(), 1).addSeconds(-zisa_));
  if (auto* rect = scrollContent->ownRect())
    rect->anchoredPosition.y = scrollContent->GetPositionCache(first) - scrollContent->GetPositionCache(0);
}

const MoonMonthDay& MoonMonthList::day(int index) {
  auto it = computed_.find(index);
  if (it != computed_.end()) return it->second;
  MoonMonthDay d = moonDay(yearStart_.addDays(index), main->MoonLoc->moonSamplers(lat_, lon_));
  for (const PhaseMoment& p : phases_)
    if (p.utc >= d.start && p.utc < d.start.addDays(1)) {
      d.phaseMoment = p.utc;
      d.phaseEvent = p.name;
    }
  return computed_.emplace(index, d).first->second;
}

std::string MoonMonthList::phaseEventOn(const MoonMonthDay& d) const {
  if (!d.phaseMoment) return phaseName(d.rate);
  return "\u25cf " + d.phaseEvent + " " + localClock(d.phaseMoment, zisa_);
}

RectTransform* MoonMonthList::GetItem(int index, RectTransform* recyclableItem) {
  RectTransform* item = recyclableItem;
  if (!item) {
    SceneObject* made = engine().scene().instantiate(rowTemplate);
    if (!made) return nullptr;
    item = made->getComponent<RectTransform>();
    if (auto* button = made->getComponent<Button>()) {
      MoonMonthRow* row = made->getComponent<MoonMonthRow>();
      button->onClick = [this, row] { pick(row->index); };
    }
  }
  MoonMonthRow* row = item ? item->gameObject().getComponent<MoonMonthRow>() : nullptr;
  if (!row) return item;
  const MoonMonthDay& d = day(index);
  row->index = index;
  char lit[16];
  std::snprintf(lit, sizeof lit, "%.1f %%", std::isnan(d.illuminated) ? 0.0 : std::round(d.illuminated * 1000) / 10.0);
  if (row->date_txt) row->date_txt->text = formatDateTime(d.start.addSeconds(zisa_), "M/d");
  if (row->lit_txt) row->lit_txt->text = lit;
  if (row->rise_set_txt) row->rise_set_txt->text = "\u2191" + localClock(d.rise, zisa_) + "  \u2193" + localClock(d.set, zisa_);
  if (row->event_txt) row->event_txt->text = phaseEventOn(d);
  if (row->background)
    row->background->color = index == targetIndex_ ? targetColor : index == todayIndex_ ? todayColor : rowColor;
  if (row->lit) {
    // The lit share of a small square: from the right while waxing, from the left waning.
    auto* rect = row->lit->gameObject().getComponent<RectTransform>();
    const bool waxing = d.rate < 0.5f;
    const float width = 44 * (std::isnan(d.illuminated) ? 0 : d.illuminated);
    rect->anchorMin = rect->anchorMax = rect->pivot = {waxing ? 1.0f : 0.0f, 0.5f};
    rect->sizeDelta = {width, 44};
  }
  return item;
}

void MoonMonthList::pick(int index) {
  if (!main || index < 0) return;
  // The same local hour on the day tapped.
  const DateTime target = main->target_time;
  const DateTime picked = target.addDays(index - targetIndex_);
  if (main->dateViewer) main->dateViewer->setTime(picked);
  main->pointTimePosition(picked);
  if (panel) panel->setActive(false);
}

}  // namespace nocturo
