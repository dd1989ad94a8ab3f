#include "platform/headless/HeadlessInput.hpp"

namespace nocturo {

void HeadlessInput::tapKey(const std::string& name) {
  pressKey(name);
  releaseKey(name);
}

void HeadlessInput::beginFrame() {
  down_.clear();
  up_.clear();
  for (const auto& k : pendingPress_) {
    down_.insert(k);
    held_.insert(k);
  }
  for (const auto& k : pendingRelease_) {
    up_.insert(k);
    held_.erase(k);
  }
  pendingPress_.clear();
  pendingRelease_.clear();

  mouseDown_.clear();
  mouseUp_.clear();
  for (int b : pendingMouseDown_) {
    mouseDown_.insert(b);
    mouseHeld_.insert(b);
  }
  for (int b : pendingMouseUp_) {
    mouseUp_.insert(b);
    mouseHeld_.erase(b);
  }
  pendingMouseDown_.clear();
  pendingMouseUp_.clear();

  touches_ = std::move(pendingTouches_);
  pendingTouches_.clear();
  axes_ = std::move(pendingAxes_);
  pendingAxes_.clear();
}

float HeadlessInput::getAxis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace nocturo
