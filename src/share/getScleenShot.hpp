#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// Saves a time-stamped capture of the screen on every press of the primary pointer.
class getScleenShot : public Component {
 public:
  void update() override;
};

}  // namespace nocturo
