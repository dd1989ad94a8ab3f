/*
 * Reads and writes the rect transform of a scene object, and works out an element's size by going
 * up through stretched parents until one is not stretched or a canvas gives its reference
 * resolution. Without a rect transform, a write does nothing.
 */
#include "ui/RectPlacement.hpp"

#include "platform/UiControls.hpp"

namespace nocturo {

void setAnchoredPosition(SceneObject& object, Vector2 position) {
  if (auto* rect = object.getComponent<RectTransform>()) rect->anchoredPosition = position;
}

Vector2 anchoredPosition(const SceneObject& object) {
  const auto* rect = object.getComponent<RectTransform>();
  return rect ? rect->anchoredPosition : Vector2{};
}

Vector2 rectSize(const SceneObject& object) {
  const auto* rect = object.getComponent<RectTransform>();
  if (!rect) {
    if (const auto* canvas = object.getComponent<Canvas>()) return canvas->referenceResolution;
    return {};
  }
  Vector2 size = rect->sizeDelta;
  const Vector2 share{rect->anchorMax.x - rect->anchorMin.x, rect->anchorMax.y - rect->anchorMin.y};
  // Anchors 0 to 1 across a parent 800 wide with a size delta of -40 give 760; anchors that
  // coincide leave the size delta alone.
  if ((share.x != 0 || share.y != 0) && object.parent()) {
    // A canvas root's own size is its reference resolution, whatever its rect says.
    const SceneObject& parent = *object.parent();
    const auto* parentCanvas = parent.getComponent<Canvas>();
    const Vector2 parentSize = parentCanvas ? parentCanvas->referenceResolution : rectSize(parent);
    size.x += share.x * parentSize.x;
    size.y += share.y * parentSize.y;
  }
  return size;
}

}  // namespace nocturo
