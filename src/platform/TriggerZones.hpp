#pragma once
#include <utility>
#include <vector>

#include "platform/Component.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class Scene;
class SceneObject;
class UiSystem;

// A 2D trigger zone: an axis-aligned box of the given size centred on its object's world x, y.
// On a laid-out UI element the box is centred on the element's pivot as drawn, and its size is
// in the element's layout units (so a zone moves with its element when a view scrolls).
class TriggerZone2D : public Component {
 public:
  Vector2 size{1, 1};
};

// Finds the zones that began or ceased to overlap since the last frame and tells every
// component of both objects (onTriggerEnter2D / onTriggerExit2D with the other object).
// Calls come in the order the zones' objects were created: pair by pair (the earlier zone with
// each later one), first the earlier zone's object, then the other's; leaving before entering.
// So a run repeats exactly, whatever addresses the zones were given.
class TriggerZones {
 public:
  void detect(Scene& scene, const UiSystem& ui);
  // Pairs involving a destroyed object end without a call.
  void forget(const SceneObject* object);

 private:
  using Pair = std::pair<TriggerZone2D*, TriggerZone2D*>;  // the earlier-created zone first
  std::vector<Pair> touching_;                            // in creation order
};

}  // namespace nocturo
