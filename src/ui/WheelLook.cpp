#include "ui/WheelLook.hpp"

#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"
#include "ui/InfiniteScroll.hpp"

namespace nocturo {

void WheelStart::lateUpdate() {
  if (done_ || !wheel) return;
  auto* scroll = wheel->getComponent<InfiniteScroll>();
  auto* rect = wheel->getComponent<RectTransform>();
  if (!scroll || !rect || scroll->itemList.empty()) return;
  done_ = true;
  // A scroll position just past 0: one backward recycling, nothing else moves visibly.
  if (rect->anchoredPosition.y == 0) rect->anchoredPosition.y = -1;
}

void ItemEcho::lateUpdate() {
  auto* own = gameObject().getComponent<TextLabel>();
  if (!own || !item) return;
  if (own->text != item->text) own->text = item->text;
  own->color.a = item->fontSize > restingSize ? 0.0f : 1.0f;
}

}  // namespace nocturo
