#include "ui/PhasePageLayout.hpp"

#include "platform/Engine.hpp"
#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiLayout.hpp"

namespace nocturo {

void PhasePageLayout::add(PhaseBlock block, SceneObject* object, Vector2 offset) {
  if (!object) return;
  if (auto* rect = object->getComponent<RectTransform>()) {
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
  }
  members_.push_back({block, object, offset});
  plannedFor_ = {-1, -1};  // a new member is placed at the next frame
}

Vector2 PhasePageLayout::pageSize() const {
  const Input& input = engine().input();
  const float width = static_cast<float>(input.screenWidth()), height = static_cast<float>(input.screenHeight());
  // The page fills its canvas, which covers the screen at its scale factor.
  for (const SceneObject* o = gameObject().parent(); o; o = o->parent())
    if (const auto* canvas = o->getComponent<Canvas>()) {
      const float k = canvasScaleFactor(*canvas, input.screenWidth(), input.screenHeight());
      if (k > 0) return {width / k, height / k};
    }
  return {width, height};
}

void PhasePageLayout::apply() {
  const Vector2 page = pageSize();
  if (page.x <= 0 || page.y <= 0) return;
  plannedFor_ = page;
  plan_ = planPhasePage(page, disc);
  const float s = plan_.scale;
  for (const Member& m : members_) {
    auto* rect = m.object->getComponent<RectTransform>();
    if (!rect) continue;
    const Vector2 at = plan_.at(m.block);
    rect->anchoredPosition = {at.x + m.offset.x * s, at.y + m.offset.y * s};
    m.object->localScale = {s, s, 1};
  }
}

}  // namespace nocturo
