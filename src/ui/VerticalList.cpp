/*
 * Walks the children once, summing heights and gaps in a running offset that ends as the
 * container's own height.
 */
#include "ui/VerticalList.hpp"

#include "platform/Scene.hpp"
#include "platform/UiControls.hpp"
#include "ui/RectPlacement.hpp"

namespace nocturo {

void VerticalList::lateUpdate() {
  const Scene& scene = gameObject().scene();
  float top = 0;
  bool first = true;
  for (SceneObject* child : gameObject().children()) {
    // A doomed child is still listed, so it is skipped to leave no gap.
    if (!child->activeSelf() || scene.isDoomed(*child)) continue;
    if (!first) top += spacing;
    first = false;
    // Heights 40 and 60 with spacing 10 give 0 and -50, and a total of 110.
    setAnchoredPosition(*child, {0, -top});
    top += rectSize(*child).y;
  }
  if (auto* rect = gameObject().getComponent<RectTransform>()) rect->sizeDelta.y = top;
}

}  // namespace nocturo
