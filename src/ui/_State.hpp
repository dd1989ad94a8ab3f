#pragma once
#include <string>

#include "platform/Component.hpp"

namespace nocturo {

// A status line a control can write: sets the text of the label on its own object.
class _State : public Component {
 public:
  void setText(const std::string& msg);
};

}  // namespace nocturo
