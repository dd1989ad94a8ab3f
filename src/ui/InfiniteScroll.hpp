#pragma once
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "core/DateTime.hpp"

namespace nocturo {

class RectTransform;
class SceneObject;

enum class Direction { Vertical = 0, Horizontal = 1 };

// Raised for each recycled item with its new logical index.
class OnItemPositionChange {
 public:
  using Listener = std::function<void(int, SceneObject*)>;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void Invoke(int index, SceneObject* item) const {
    for (const Listener& l : listeners_) l(index, item);
  }

 private:
  std::vector<Listener> listeners_;
};

// Told about the items when a wheel is set up, by components on the wheel's own object.
class IInfiniteScrollSetup {
 public:
  virtual ~IInfiniteScrollSetup() = default;
  virtual void OnPostSetupItems() = 0;
  virtual void OnUpdateItem(int itemCount, SceneObject* obj) = 0;
};

// The endless wheel of a picker: a fixed number of items of consecutive days or hours. An item
// that scrolls out at one end moves to the other end with the next (or previous) moment. Its
// object is the scroll view's content.
class InfiniteScroll : public Component {
 public:
  RectTransform* itemPrototype = nullptr;  // scene-configured; hidden at set-up
  // The stored template that makes items like the prototype.
  std::string itemTemplate;
  int instantateItemCount = 9;
  Direction direction = Direction::Vertical;
  OnItemPositionChange onUpdateItem;
  std::list<RectTransform*> itemList;  // scroll order, first to last
  float diffPreFramePosition = 0;      // scroll position of the last recycling
  int currentItemNo = 0;               // logical index of the first item
  int dif = 0;                         // N / 2
  DateTime nowTime;
  DateTime setTime;                    // base of the recycling arithmetic
  DateTime setTime_F;                  // moment of the last item recycled forward
  DateTime setTime_P;                  // moment of the last item recycled backward
  int dateType = 0;                    // 0 days, else hours
  int d = 0;                           // forward minus backward recycles
  RectTransform* _contentRect = nullptr;
  float _itemScale = -1;
  float pos_x = 0;

  void initValue(const DateTime& _time, int _dateType);
  std::string getDateString(int _dateType, const DateTime& _time) const;
  float itemScale();
  float scrollPosition();

  void update() override;

 private:
  DateTime addUnits(const DateTime& t, int n) const;
  void place(RectTransform& item, float along);
  void label(RectTransform& item, const DateTime& t);
  void forwardOnce(float step);
  void backwardOnce(float step);
  RectTransform* contentRect();
};

}  // namespace nocturo
