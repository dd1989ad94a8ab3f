#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;

// Keeps the object's forward (+z) axis pointed at its target. It turns after every other
// frame routine, so it aims at where the target was moved to in this frame.
class LookAt : public Component {
 public:
  SceneObject* target = nullptr;

  void lateUpdate() override;
};

}  // namespace nocturo
