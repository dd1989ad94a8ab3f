#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// A constant spin seen from the side: world Euler angles (270, ry, 0) with ry stepping down
// by sp degrees every frame and wrapping from below 0 to 360.
class _SelfRotate : public Component {
 public:
  float ry = 0.1f;  // degrees
  float sp = 0.5f;  // degrees per frame

  void update() override;
};

}  // namespace nocturo
