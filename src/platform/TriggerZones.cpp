/*
 * Finds which 2D trigger zones overlap and tells the components on both objects when a pair starts
 * or stops touching. Each detection builds boxes for the zones in play, tests them pair by pair
 * and compares the result with the pairs kept from the one before.
 */
#include "platform/TriggerZones.hpp"

#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "platform/Scene.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiSystem.hpp"

namespace nocturo {
namespace {

struct Box {
  Vector2 center, size;
};

// A zone on a UI element that was not drawn in the last frame is not in play.
std::optional<Box> box(const TriggerZone2D& zone, const UiSystem& ui) {
  const SceneObject& o = zone.gameObject();
  if (const UiElement* e = ui.find(&o)) {
    const Vector2 pivot = e->rect ? e->rect->pivot : Vector2{0.5f, 0.5f};
    // The pivot picks the centre within the drawn bounds: x 100, width 40 and pivot 0.5 give 120.
    return Box{{e->bounds.x + e->bounds.width * pivot.x, e->bounds.y + e->bounds.height * pivot.y},
               {zone.size.x * e->unitScale, zone.size.y * e->unitScale}};
  }
  if (o.getComponent<RectTransform>()) return std::nullopt;
  const Vector3 p = o.position();
  return Box{{p.x, p.y}, zone.size};
}

bool overlap(const Box& a, const Box& b) {
  // Widths 2 and 4 with centres 3 apart give 6 < 6, so boxes that merely meet at an edge do not
  // overlap.
  return std::fabs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
         std::fabs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

void tell(TriggerZone2D* zone, TriggerZone2D* other, bool enter) {
  // Components may be added while being told; walk a copy.
  std::vector<Component*> listeners;
  for (const auto& c : zone->gameObject().components()) listeners.push_back(c.get());
  for (Component* c : listeners) {
    if (enter) c->onTriggerEnter2D(other->gameObject());
    else c->onTriggerExit2D(other->gameObject());
  }
}

}  // namespace

void TriggerZones::detect(Scene& scene, const UiSystem& ui) {
  std::vector<TriggerZone2D*> zones;
  std::vector<Box> boxes;
  for (const auto& o : scene.objects())
    if (o->activeInHierarchy())
      for (const auto& c : o->components())
        if (auto* z = dynamic_cast<TriggerZone2D*>(c.get()))
          if (auto b = box(*z, ui)) {
            zones.push_back(z);
            boxes.push_back(*b);
          }
  // Scene objects are kept in creation order, so the zones are too.
  std::vector<Pair> now;
  // Starting j after i tests each pair once and puts the earlier zone first, so it matches the
  // same pair from the last detection.
  for (size_t i = 0; i < zones.size(); ++i)
    for (size_t j = i + 1; j < zones.size(); ++j)
      if (&zones[i]->gameObject() != &zones[j]->gameObject() && overlap(boxes[i], boxes[j]))
        now.emplace_back(zones[i], zones[j]);
  // The sets serve only for lookup; walking the vectors keeps the calls in zone order rather than
  // pointer order.
  const std::set<Pair> wereTouching(touching_.begin(), touching_.end()), areTouching(now.begin(), now.end());
  for (const Pair& pair : touching_)
    if (!areTouching.contains(pair)) {
      tell(pair.first, pair.second, false);
      tell(pair.second, pair.first, false);
    }
  for (const Pair& pair : now)
    if (!wereTouching.contains(pair)) {
      tell(pair.first, pair.second, true);
      tell(pair.second, pair.first, true);
    }
  touching_ = std::move(now);
}

void TriggerZones::forget(const SceneObject* object) {
  // Drops the pairs without exit calls. It reads through the zone pointers, so the zones must
  // still be alive.
  std::erase_if(touching_, [object](const auto& pair) {
    return &pair.first->gameObject() == object || &pair.second->gameObject() == object;
  });
}

}  // namespace nocturo
