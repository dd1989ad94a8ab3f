#include "platform/PointerTouches.hpp"

#include "platform/Input.hpp"

namespace nocturo {

void PointerTouches::mouseMoved(Vector2 position, Input& input) {
  input.addMousePositionEvent(position);
  if (mouseTouching_) input.addTouchEvent(kMouseTouch, TouchPhase::Moved, position);
}

void PointerTouches::mouseButton(int button, bool down, Vector2 position, Input& input) {
  input.addMousePositionEvent(position);
  input.addMouseButtonEvent(button, down);
  if (button == 0 && down != mouseTouching_) {
    mouseTouching_ = down;
    input.addTouchEvent(kMouseTouch, down ? TouchPhase::Began : TouchPhase::Ended, position);
  }
}

void PointerTouches::fingerDown(int64_t finger, Vector2 position, Input& input) {
  auto [it, fresh] = fingers_.try_emplace(finger, nextFinger_);
  if (fresh) ++nextFinger_;
  input.addTouchEvent(it->second, TouchPhase::Began, position);
}

void PointerTouches::fingerMoved(int64_t finger, Vector2 position, Input& input) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) input.addTouchEvent(it->second, TouchPhase::Moved, position);
}

void PointerTouches::fingerUp(int64_t finger, Vector2 position, bool canceled, Input& input) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  input.addTouchEvent(it->second, canceled ? TouchPhase::Canceled : TouchPhase::Ended, position);
  fingers_.erase(it);
  if (fingers_.empty()) nextFinger_ = 1;
}

}  // namespace nocturo
