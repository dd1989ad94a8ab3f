#pragma once
#include "platform/Component.hpp"

namespace nocturo {

// Stacks the object's shown children from its top edge down, each at its own height, and
// grows the object to hold them all, so that a scroll view can scroll it. Entries added or
// removed during a frame are in place by its end.
class VerticalList : public Component {
 public:
  float spacing = 0;  // canvas units between two children

  void lateUpdate() override;
};

}  // namespace nocturo
