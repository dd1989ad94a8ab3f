#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// Turns the sun by hand: the left mouse button drags it about its own y axis; Delete and
// Page Down nudge it about y, Home and End about x. Only the first control held acts.
class RotateSun : public Component {
 public:
  float mouseXAmount = 0;  // degrees of the last drag turn

  void update() override;
};

}  // namespace nocturo
