#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// Turns the object about the world's axes while the right mouse button is held: the pointer's
// horizontal motion turns it about y, its vertical motion about x.
class RotateEarth : public Component {
 public:
  float mouseXAmount = 0;  // degrees of the last turn about y
  float mouseYAmount = 0;  // degrees of the last turn about x

  void update() override;
};

}  // namespace nocturo
