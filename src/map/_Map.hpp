#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// The map page's component on the "Scripts" object: the page controller opens and leaves the
// page through it and asks it to turn the globe to the current place.
class _Map : public Component {
 public:
  void initPage();
  void leavePage();
  void set_Earth_and_Cameras_pos();
};

}  // namespace nocturo
