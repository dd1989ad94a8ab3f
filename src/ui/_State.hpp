#pragma once
#include <string>

#include "platform/Component.hpp"

namespace nocturo {

// A label that controls relabel: setText puts a message on the text label of its own scene
// object. No component calls it; scene controls do.
class _State : public Component {
 public:
  void setText(const std::string& msg);
};

}  // namespace nocturo
