#pragma once
#include "core/Vector.hpp"

namespace nocturo {

class Input;

// The primary pointer of the frame: the first touch while one is down, else mouse button 0.
// Screen pixels, origin bottom-left, y up.
struct Pointer {
  Vector2 position;
  Vector2 pressPosition;  // where the current (or just ended) press began
  Vector2 delta;          // motion since the previous frame
  bool down = false;      // held at the end of the frame
  bool pressed = false;   // went down this frame
  bool released = false;  // came up this frame (a press and release in one frame sets both)
  bool canceled = false;  // the system took the touch away: no tap

  void update(const Input& input);
};

}  // namespace nocturo
