#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;

// A steady spin about the object's own z axis, shared with a linked object (a cloud layer,
// an atmosphere shell) that turns by the same angle about its own z axis.
class EarthMovments : public Component {
 public:
  float rotationSpeed = 0;  // degrees per second
  SceneObject* linkedObject = nullptr;

  void update() override;
};

}  // namespace nocturo
