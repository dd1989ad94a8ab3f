#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class TextLabel;

// Item of the sample lists: one label.
class Cell : public Component {
 public:
  TextLabel* text = nullptr;
};

}  // namespace nocturo
