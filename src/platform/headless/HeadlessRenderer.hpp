#pragma once
#include "platform/DrawList.hpp"

namespace nocturo {

// Draws nothing: keeps the last frame's draw list for tests and counts the frames drawn.
// Material pointers in the kept list stay valid while the scene holds those materials.
class HeadlessRenderer {
 public:
  void draw(const DrawList& frame) {
    last_ = frame;
    ++frames_;
  }
  const DrawList& lastFrame() const { return last_; }
  unsigned frames() const { return frames_; }

 private:
  DrawList last_;
  unsigned frames_ = 0;
};

}  // namespace nocturo
