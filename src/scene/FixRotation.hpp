#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// Holds the object at world Euler angles (90, -90 - q, 0), q being the y component of the
// parent's world rotation quaternion taken as a number of degrees (between -1 and 1): the
// object stays nearly fixed in the world while its parent turns.
class FixRotation : public Component {
 public:
  void update() override;
};

}  // namespace nocturo
