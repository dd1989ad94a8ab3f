#include "platform/ScrollMotion.hpp"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

// Pixels the content may still move along one axis and stay over the view: it covers the
// view when larger, and sits at the view's top (or left) edge when smaller.
float clampAxis(float shift, float contentLow, float contentSize, float viewLow, float viewSize, bool alignHigh) {
  if (contentSize <= viewSize) return (alignHigh ? viewLow + viewSize - contentSize : viewLow) - contentLow;
  return std::clamp(contentLow + shift, viewLow + viewSize - contentSize, viewLow) - contentLow;
}

}  // namespace

Vector2 scrollContent(ScrollRect& scroll, Vector2 units, ScrollGeometry& g) {
  RectTransform* content = scroll.content ? scroll.content->getComponent<RectTransform>() : nullptr;
  if (!content) return {};
  Vector2 shift{scroll.horizontal ? units.x * g.pixelsPerUnit : 0, scroll.vertical ? units.y * g.pixelsPerUnit : 0};
  if (scroll.movementType == ScrollRect::Movement::Clamped) {
    const ScreenRect& c = g.contentRect;
    if (scroll.horizontal) shift.x = clampAxis(shift.x, c.x, c.width, g.view.x, g.view.width, false);
    if (scroll.vertical) shift.y = clampAxis(shift.y, c.y, c.height, g.view.y, g.view.height, true);
  }
  const Vector2 applied{shift.x / g.pixelsPerUnit, shift.y / g.pixelsPerUnit};
  if (applied.x == 0 && applied.y == 0) return {};
  g.contentRect.x += shift.x;
  g.contentRect.y += shift.y;
  content->anchoredPosition.x += applied.x;
  content->anchoredPosition.y += applied.y;
  if (scroll.onValueChanged) scroll.onValueChanged(content->anchoredPosition);
  return applied;
}

void trackDragVelocity(ScrollRect& scroll, Vector2 applied, float dt) {
  if (!(dt > 0)) return;
  // Smoothed over about a tenth of a second, so one uneven frame does not fling the list.
  const float k = std::min(1.0f, dt * 10);
  scroll.velocity.x += (applied.x / dt - scroll.velocity.x) * k;
  scroll.velocity.y += (applied.y / dt - scroll.velocity.y) * k;
}

void glide(ScrollRect& scroll, ScrollGeometry& g, float dt) {
  if (scroll.dragging || !(dt > 0) || (scroll.velocity.x == 0 && scroll.velocity.y == 0)) return;
  if (!scroll.inertia) {
    scroll.velocity = {};
    return;
  }
  const float keep = std::pow(std::clamp(scroll.decelerationRate, 0.0f, 1.0f), dt);
  for (float* v : {&scroll.velocity.x, &scroll.velocity.y}) {
    *v *= keep;
    if (std::fabs(*v) < 1) *v = 0;
  }
  const Vector2 wanted{scroll.velocity.x * dt, scroll.velocity.y * dt};
  const Vector2 applied = scrollContent(scroll, wanted, g);
  // Against the edge of a clamped view the glide ends.
  if (applied.x != wanted.x) scroll.velocity.x = 0;
  if (applied.y != wanted.y) scroll.velocity.y = 0;
}

}  // namespace nocturo
