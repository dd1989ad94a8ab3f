#include "platform/headless/HeadlessInput.hpp"

namespace nocturo {

void HeadlessInput::tapKey(const std::string& name) {
  pressKey(name);
  releaseKey(name);
}

void HeadlessInput::setTouches(const std::vector<Touch>& touches) {
  for (const Touch& t : touches) state_.addTouchEvent(t.fingerId, t.phase, t.position);
}

}  // namespace nocturo
