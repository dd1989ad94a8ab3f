/*
 * Shows a long list through a small deque of live items that are moved from one end to the other
 * as the content scrolls. Initialize fills the deque from the provider and sizes the content; each
 * update then compares the scroll position with diffPreFramePosition and recycles at the front or
 * the back. The deque, currentItemNo and diffPreFramePosition describe one window and must change
 * together: slot k shows entry currentItemNo + k.
 */
#include "listview/RecyclableItemsScrollContent.hpp"

#include <algorithm>

#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

ScrollRect* nearestScrollRect(SceneObject& from) {
  for (SceneObject* o = &from; o; o = o->parent())
    if (auto* scroll = o->getComponent<ScrollRect>()) return scroll;
  return nullptr;
}

}  // namespace

RectTransform* RecyclableItemsScrollContent::ownRect() {
  // Looked up on first use, so Initialize also works when a provider calls it before this
  // component's start has run.
  if (!contentRect) contentRect = gameObject().getComponent<RectTransform>();
  return contentRect;
}

void RecyclableItemsScrollContent::start() {
  if (ScrollRect* scroll = nearestScrollRect(gameObject())) {
    scroll->horizontal = direction == Direction::Horizontal;
    scroll->vertical = direction == Direction::Vertical;
    scroll->content = &gameObject();
  }
  ownRect();
}

float RecyclableItemsScrollContent::scrollPosition() {
  RectTransform* rect = ownRect();
  if (!rect) return 0;
  return direction == Direction::Horizontal ? rect->anchoredPosition.x : -rect->anchoredPosition.y;
}

float RecyclableItemsScrollContent::GetItemScale(int index) {
  if (!dataProvider) return 0;
  const int count = dataProvider->DataCount();
  if (count <= 0) return 0;
  // The window may run past either end of the data, so index -1 is measured as entry 0 and the
  // recycling loops still get a usable step.
  return dataProvider->GetItemScale(std::clamp(index, 0, count - 1));
}

float RecyclableItemsScrollContent::GetPositionCache(int index) {
  index = std::max(index, 0);
  // Fills running sums up to index: with top padding 8, lengths of 100 and spacing 4 the entries
  // are 8, 112, 216. Each depends on the lengths before it, so a changed length needs the rebuild
  // in Initialize, which clears them.
  while (positionCaches.size() <= static_cast<size_t>(index)) {
    if (positionCaches.empty()) {
      positionCaches.push_back(static_cast<float>(direction == Direction::Vertical ? padding.top : padding.left));
      continue;
    }
    const int previous = static_cast<int>(positionCaches.size()) - 1;
    positionCaches.push_back(positionCaches.back() + GetItemScale(previous) + static_cast<float>(spacing));
  }
  return positionCaches[static_cast<size_t>(index)];
}

Vector2 RecyclableItemsScrollContent::GetPosition(int index) {
  if (index < 0) return {0, 0};
  const float c = GetPositionCache(index);
  return direction == Direction::Horizontal ? Vector2{c, 0} : Vector2{0, -c};
}

RectTransform* RecyclableItemsScrollContent::GetItem(int index, RectTransform* recyclableItem) {
  if (dataProvider && index >= 0 && index < dataProvider->DataCount()) {
    RectTransform* item = dataProvider->GetItem(index, recyclableItem);
    if (!item) return nullptr;  // the provider had nothing to give; the slot stays empty
    // An item handed back for reuse is already a child of the content; another one has to be
    // attached before it is placed.
    if (item != recyclableItem) item->gameObject().setParent(&gameObject(), false);
    item->anchoredPosition = GetPosition(index);
    item->gameObject().setActive(true);
    return item;
  }
  // Outside the data the item is hidden but still returned, so it keeps its slot and can be filled
  // again when the window comes back.
  if (recyclableItem) recyclableItem->gameObject().setActive(false);
  return recyclableItem;
}

void RecyclableItemsScrollContent::Initialize(IRecyclableItemsScrollContentDataProvider* provider) {
  dataProvider = provider;
  const int n = std::max(instantateItemCount, 0);
  if (items.empty()) {
    for (int i = 0; i < n; ++i) items.push_back(GetItem(i, nullptr));
  } else {
    positionCaches.clear();
    // Taking from the front and adding at the back turns the deque once round, so its order is
    // kept. currentItemNo and diffPreFramePosition stay as they are, which leaves the window where
    // the user had scrolled.
    for (int k = 0; k < n && !items.empty(); ++k) {
      RectTransform* item = items.front();
      items.pop_front();
      items.push_back(GetItem(k + currentItemNo, item));
    }
  }
  resizeContent();
}

void RecyclableItemsScrollContent::resizeContent() {
  RectTransform* rect = ownRect();
  if (!rect) return;
  const bool horizontal = direction == Direction::Horizontal;
  float length = static_cast<float>(horizontal ? padding.left + padding.right : padding.top + padding.bottom);
  const int count = dataProvider ? dataProvider->DataCount() : 0;
  for (int i = 0; i < count; ++i) length += GetItemScale(i) + static_cast<float>(spacing);
  (horizontal ? rect->sizeDelta.x : rect->sizeDelta.y) = length;
}

// A step whose length and gap add up to nothing or less would never move the recycling mark:
// such a step ends the loop instead of hanging the frame.
void RecyclableItemsScrollContent::recycleForward() {
  for (;;) {
    const float step = GetItemScale(currentItemNo) + static_cast<float>(spacing);
    if (GetItemScale(currentItemNo) <= 0 || step <= 0 || items.empty()) return;
    // With steps of 104 and a mark of 0, the first item moves once the position is below -208; the
    // mark then becomes -104 and the next move waits for -312.
    if (!(scrollPosition() - diffPreFramePosition < -2 * step)) return;
    const int n = static_cast<int>(items.size());
    RectTransform* item = items.front();
    items.pop_front();
    diffPreFramePosition -= step;
    // n was taken before the pop, so with seven items from entry 0 the freed one gets entry 7.
    items.push_back(GetItem(currentItemNo + n, item));
    currentItemNo += 1;
  }
}

void RecyclableItemsScrollContent::recycleBackward() {
  for (;;) {
    const int n = static_cast<int>(items.size());
    const float t = GetItemScale(currentItemNo + n - 1);
    if (t <= 0 || items.empty()) return;
    if (!(scrollPosition() - diffPreFramePosition > -(t + static_cast<float>(spacing)))) return;
    // This is the step of the entry coming back in front, the same amount recycleForward took off
    // when that entry left, so the mark returns to its earlier value.
    const float step = GetItemScale(currentItemNo - 1) + static_cast<float>(spacing);
    if (step <= 0) return;
    RectTransform* item = items.back();
    items.pop_back();
    currentItemNo -= 1;
    diffPreFramePosition += step;
    items.push_front(GetItem(currentItemNo, item));
  }
}

void RecyclableItemsScrollContent::update() {
  if (!dataProvider) return;
  recycleForward();
  recycleBackward();
}

}  // namespace nocturo
