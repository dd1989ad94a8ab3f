#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// A close control: hides its own object.
class _ClickDeacive : public Component {
 public:
  void Deactvie();
};

}  // namespace nocturo
