#include "platform/TriggerZones.hpp"

#include <cmath>
#include <vector>

#include "platform/Scene.hpp"

namespace nocturo {
namespace {

bool overlap(const TriggerZone2D& a, const TriggerZone2D& b) {
  const Vector3 pa = a.gameObject().position(), pb = b.gameObject().position();
  return std::fabs(pa.x - pb.x) * 2 < a.size.x + b.size.x && std::fabs(pa.y - pb.y) * 2 < a.size.y + b.size.y;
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

void TriggerZones::detect(Scene& scene) {
  std::vector<TriggerZone2D*> zones;
  for (const auto& o : scene.objects())
    if (o->activeInHierarchy())
      for (const auto& c : o->components())
        if (auto* z = dynamic_cast<TriggerZone2D*>(c.get())) zones.push_back(z);
  std::set<std::pair<TriggerZone2D*, TriggerZone2D*>> now;
  for (size_t i = 0; i < zones.size(); ++i)
    for (size_t j = i + 1; j < zones.size(); ++j)
      if (&zones[i]->gameObject() != &zones[j]->gameObject() && overlap(*zones[i], *zones[j]))
        now.insert(std::minmax(zones[i], zones[j]));
  for (const auto& pair : touching_)
    if (!now.contains(pair)) {
      tell(pair.first, pair.second, false);
      tell(pair.second, pair.first, false);
    }
  for (const auto& pair : now)
    if (!touching_.contains(pair)) {
      tell(pair.first, pair.second, true);
      tell(pair.second, pair.first, true);
    }
  touching_ = std::move(now);
}

void TriggerZones::forget(const SceneObject* object) {
  std::erase_if(touching_, [object](const auto& pair) {
    return &pair.first->gameObject() == object || &pair.second->gameObject() == object;
  });
}

}  // namespace nocturo
