#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class TextLabel;

// The picker's look: the wheel shows three items, the picked one in the middle row.
//
// The wheel puts its first item (the viewer's moment) at its origin, the middle row, and the
// rows below fill from there; the row above fills only once the wheel has been turned back.
// On the picker's root, this turns the wheel back by one unit of its scroll the first frame
// after it is filled, so that the item before the moment is recycled into the top row at once.
class WheelStart : public Component {
 public:
  SceneObject* wheel = nullptr;  // the picker's "View"
  void lateUpdate() override;

 private:
  bool done_ = false;
};

// The picked item's label is drawn fifty times its resting size, which the scene keeps tiny
// so that only the picked one stands out; this copy, on a child of the item, shows the text at
// a readable resting size in the resting colour, and steps aside while the item is picked.
class ItemEcho : public Component {
 public:
  TextLabel* item = nullptr;  // the item's own label
  int restingSize = 1;        // its font size while not picked
  void lateUpdate() override;
};

}  // namespace nocturo
