#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/DateTime.hpp"
#include "ephemeris/MoonMonth.hpp"
#include "listview/IRecyclableItemsScrollContentDataProvider.hpp"
#include "platform/Color.hpp"
#include "platform/Component.hpp"

namespace nocturo {

class ImageControl;
class Main;
class RecyclableItemsScrollContent;
class TextLabel;

// One row of the month view, filled again each time the scroller recycles it.
class MoonMonthRow : public Component {
 public:
  TextLabel* date_txt = nullptr;
  TextLabel* lit_txt = nullptr;
  TextLabel* rise_set_txt = nullptr;
  TextLabel* event_txt = nullptr;
  ImageControl* background = nullptr;
  ImageControl* lit = nullptr;  // the lit part of the small phase picture, anchored to its right or left
  int index = -1;               // the day it shows
};

// The moon's days of the target's year, a row a day on the recyclable list scroller: only
// the rows in view exist, and a day is computed when its row first shows it. Tapping a day
// moves the target to that day at the same local hour.
class MoonMonthList : public Component, public IRecyclableItemsScrollContentDataProvider {
 public:
  // Scene-configured.
  RecyclableItemsScrollContent* scrollContent = nullptr;
  Main* main = nullptr;
  std::string rowTemplate;
  float rowHeight = 96;
  Color rowColor{0.08f, 0.1f, 0.18f, 1};
  Color targetColor{0.3f, 0.26f, 0.12f, 1};
  Color todayColor{0.12f, 0.2f, 0.32f, 1};
  SceneObject* panel = nullptr;  // closed after a pick

  // Builds the year of the present target and scrolls to the 1st of its month.
  void open();
  void pick(int index);

  int DataCount() override { return days_; }
  float GetItemScale(int) override { return rowHeight; }
  RectTransform* GetItem(int index, RectTransform* recyclableItem) override;

 private:
  const MoonMonthDay& day(int index);
  std::string phaseEventOn(const MoonMonthDay& d) const;

  int year_ = 0, days_ = 0;
  float zisa_ = 0, lat_ = 0, lon_ = 0;
  DateTime yearStart_;  // local midnight of 1 January, in UTC
  int targetIndex_ = -1, todayIndex_ = -1;
  std::map<int, MoonMonthDay> computed_;
  std::vector<PhaseMoment> phases_;
};

}  // namespace nocturo
