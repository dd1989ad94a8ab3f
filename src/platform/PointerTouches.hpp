#pragma once
#include <cstdint>
#include <map>

#include "core/Vector.hpp"

namespace nocturo {

class Input;

// How a system's pointing devices become the engine's mouse and touches, the same in every
// back end that has them (the window's SDL events, the browser's DOM events):
// - The mouse is a mouse button and, while its primary button (0) is down, touch 0 (Began,
//   Moved, Ended), so that swipes work by dragging.
// - A touch screen's fingers are touches 1, 2, … in the order they went down; numbering
//   starts again at 1 once all have been lifted. A finger the system never reported going
//   down (it went down before the app had focus) is ignored.
// Positions are screen pixels, origin bottom-left, y up, converted by the caller.
class PointerTouches {
 public:
  static constexpr int kMouseTouch = 0;

  void mouseMoved(Vector2 position, Input& input);
  void mouseButton(int button, bool down, Vector2 position, Input& input);
  // `finger` is the system's own id of the finger.
  void fingerDown(int64_t finger, Vector2 position, Input& input);
  void fingerMoved(int64_t finger, Vector2 position, Input& input);
  // Lifted (Ended) or taken away by the system (Canceled: no tap).
  void fingerUp(int64_t finger, Vector2 position, bool canceled, Input& input);
  bool mouseTouching() const { return mouseTouching_; }

 private:
  bool mouseTouching_ = false;
  std::map<int64_t, int> fingers_;  // system finger → engine touch id
  int nextFinger_ = 1;
};

}  // namespace nocturo
