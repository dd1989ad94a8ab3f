#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;

// Keeps the map's two markers in the horizontal plane straight below (or above) the moon and
// the sun, so that seen from above they show the bodies' directions.
class _MapMoonSun : public Component {
 public:
  SceneObject* moon = nullptr;
  SceneObject* sun = nullptr;
  SceneObject* moon_map = nullptr;
  SceneObject* sun_map = nullptr;

  void update() override;
};

}  // namespace nocturo
