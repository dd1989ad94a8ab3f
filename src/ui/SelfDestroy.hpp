#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// On a picker's root: closing the picker sends the viewer's moment to the controller and
// removes the picker with its wheel and zone.
class SelfDestroy : public Component {
 public:
  void destroyMyself();
};

}  // namespace nocturo
