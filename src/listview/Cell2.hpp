#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class TextLabel;

// The second item kind of the mixed sample list: a label that answers a tap.
class Cell2 : public Component {
 public:
  TextLabel* textForCell2 = nullptr;

  void start() override;
  void OnClick();
};

}  // namespace nocturo
