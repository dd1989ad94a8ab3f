#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// Fly-by zoom: the mouse wheel jumps 100 units along the object's own z axis per frame in
// which it turns, whatever its amount; Space creeps forward and C back by 2 units per frame.
class CameraZoom : public Component {
 public:
  void update() override;
};

}  // namespace nocturo
