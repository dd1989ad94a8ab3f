#pragma once
#include <string>

#include "platform/Component.hpp"

namespace nocturo {

// The scene's way to a time-stamped capture: a key rather than every click, so that using the
// app does not fill the data directory. Saves the same file getScleenShot would.
class ScreenShotKey : public Component {
 public:
  std::string key = "f12";
  void update() override;
};

}  // namespace nocturo
