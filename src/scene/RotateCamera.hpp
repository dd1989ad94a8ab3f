#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;

// Fly-by keys: A/E roll, the arrow keys turn and tilt the rig (its own object), Z/S tilt and
// Q/D turn the camera on it. Each held key turns once per frame, so held keys add up.
class RotateCamera : public Component {
 public:
  SceneObject* cam = nullptr;
  float mouseXAmount = 0;
  float mouseYAmount = 0;

  void update() override;
};

}  // namespace nocturo
