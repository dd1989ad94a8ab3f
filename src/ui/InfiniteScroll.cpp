#include "ui/InfiniteScroll.hpp"

#include "settings/SettingsKeys.hpp"
#include "placeservices/PlaceTime.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "platform/UiControls.hpp"
#include "ui/DateItem.hpp"
#include "ui/RectPlacement.hpp"

namespace nocturo {

std::string InfiniteScroll::getDateString(int _dateType, const DateTime& _time) const {
  const DateTime local = localTimeAt(engine().settings(), _time);
  if (_dateType != 0) return formatD2(local.hour()) + ":" + formatD2(local.minute());
  return std::to_string(local.month()) + "/" + formatD2(local.day());
}

DateTime InfiniteScroll::addUnits(const DateTime& t, int n) const {
  if (dateType != 0) return t.addHours(n);
  // A day on the wheel is a day of the place's calendar: the clock time stays, also across a
  // change of the clocks, where a day of 24 hours would shift it by the change.
  const StoredSettings& s = engine().settings();
  return utcOfLocalTime(s, localTimeAt(s, t).addDays(n));
}

// A stored -1 means not measured yet. The prototype's size is read once and kept, so resizing it
// later does not change the spacing.
float InfiniteScroll::itemScale() {
  if (itemPrototype && _itemScale == -1)
    _itemScale = direction == Direction::Horizontal ? itemPrototype->sizeDelta.x : itemPrototype->sizeDelta.y;
  return _itemScale;
}

RectTransform* InfiniteScroll::contentRect() {
  if (!_contentRect) _contentRect = gameObject().getComponent<RectTransform>();
  return _contentRect;
}

float InfiniteScroll::scrollPosition() {
  const RectTransform* rect = contentRect();
  if (!rect) return 0;
  // The vertical sign is flipped so that on both axes the value falls as the content moves towards
  // higher indices.
  return direction == Direction::Horizontal ? rect->anchoredPosition.x : -rect->anchoredPosition.y;
}

// `along` is the item's distance along the axis, s × k for logical index k, which each caller
// computes in its own order of operations.
void InfiniteScroll::place(RectTransform& item, float along) {
  const Vector2 at = direction == Direction::Horizontal ? Vector2{along, 0} : Vector2{pos_x, -along};
  setAnchoredPosition(item.gameObject(), at);
}

void InfiniteScroll::label(RectTransform& item, const DateTime& t) {
  if (auto* dateItem = item.gameObject().getComponent<DateItem>()) dateItem->setNewDate(t, getDateString(dateType, t));
}

// Call this once per wheel: items are appended to itemList without emptying it first.
void InfiniteScroll::initValue(const DateTime& _time, int _dateType) {
  const int n = instantateItemCount;
  dateType = _dateType;
  d = 0;
  diffPreFramePosition = 0;
  currentItemNo = 0;
  nowTime = setTime = _time;
  dif = n / 2;

  std::vector<IInfiniteScrollSetup*> setups;
  for (const auto& c : gameObject().components())
    if (auto* setup = dynamic_cast<IInfiniteScrollSetup*>(c.get())) setups.push_back(setup);

  // The search starts at this object and goes upwards, and only the nearest ScrollRect is set up.
  for (SceneObject* o = &gameObject(); o; o = o->parent()) {
    if (auto* scroll = o->getComponent<ScrollRect>()) {
      scroll->horizontal = direction == Direction::Horizontal;
      scroll->vertical = direction == Direction::Vertical;
      scroll->content = &gameObject();
      break;
    }
  }
  if (itemPrototype) itemPrototype->gameObject().setActive(false);

  Scene& scene = gameObject().scene();
  const float step = itemScale();
  for (int i = 0; i < n; ++i) {
    SceneObject* instance = scene.instantiate(itemTemplate);
    auto* rect = instance ? instance->getComponent<RectTransform>() : nullptr;
    if (!rect) {
      Log::line("no item template " + itemTemplate);
      break;
    }
    // The x of the first instance is read before it gets its parent, and place then uses it for
    // all items of a vertical wheel.
    if (i == 0) pos_x = instance->position().x;
    instance->setParent(&gameObject());
    instance->setName(std::to_string(i));
    label(*rect, addUnits(nowTime, i));
    place(*rect, step * static_cast<float>(i));
    itemList.push_back(rect);
    instance->setActive(true);
    for (IInfiniteScrollSetup* setup : setups) setup->OnUpdateItem(i, instance);
  }
  for (IInfiniteScrollSetup* setup : setups) setup->OnPostSetupItems();
}

// Moves the front item behind the last one. With 5 items and currentItemNo 0, it goes to index 5
// and the front becomes index 1, so currentItemNo rises only after the placing.
void InfiniteScroll::forwardOnce(float step) {
  const int n = instantateItemCount;
  diffPreFramePosition -= step;
  RectTransform* item = itemList.front();
  setTime_F = addUnits(setTime, d + dif + 2);
  d += 1;
  label(*item, setTime_F);
  itemList.pop_front();
  itemList.push_back(item);
  place(*item, step * static_cast<float>(n) + step * static_cast<float>(currentItemNo));
  onUpdateItem.Invoke(currentItemNo + n, &item->gameObject());
  currentItemNo += 1;
}

// The reverse move: the last item becomes the front one, so currentItemNo must fall before the
// placing. Listeners therefore see it already changed here, but not yet changed in forwardOnce.
void InfiniteScroll::backwardOnce(float step) {
  diffPreFramePosition += step;
  RectTransform* item = itemList.back();
  setTime_P = addUnits(setTime, d - dif);
  d -= 1;
  label(*item, setTime_P);
  itemList.pop_back();
  itemList.push_front(item);
  currentItemNo -= 1;
  place(*item, step * static_cast<float>(currentItemNo));
  onUpdateItem.Invoke(currentItemNo, &item->gameObject());
}

// Keeps the scroll offset between -step and 0. With a step of 100, an offset of -250 recycles
// forward twice and leaves -50, while 30 recycles backward once and leaves -70. The loops handle a
// fast scroll over several items in one frame.
void InfiniteScroll::update() {
  if (itemList.empty()) return;
  const float step = itemScale();
  // A wheel without a positive step would recycle for ever within one frame.
  if (step > 0) {
    while (scrollPosition() - diffPreFramePosition < -step) forwardOnce(step);
    while (scrollPosition() - diffPreFramePosition > 0) backwardOnce(step);
  }
  if (engine().input().getKeyDown("space")) Log::line("SS");
}

}  // namespace nocturo
