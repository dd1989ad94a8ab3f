#pragma once
#include <cstddef>
#include <limits>

namespace nocturo {

// Whether the display's next animation frame should run an engine frame, for a loop that
// the display calls (the browser's requestAnimationFrame) instead of one that blocks in an
// event wait: the same conditions as Engine::run's wait for a back end that redraws on
// change. After each frame the loop notes when the engine wants the next one
// (Engine::secondsToNextFrame) and how many transfers were in flight; a frame then runs
// when input arrived, when that moment has come, or when a transfer ended.
class FrameWake {
 public:
  // The engine has drawn no frame yet: the first is drawn unasked.
  bool started() const { return started_; }
  void frameRan(double now, double secondsToNextFrame, size_t transfersInFlight);
  bool due(double now, bool inputWaiting, size_t transfersInFlight) const;
  // Seconds since the last frame ended, spent waiting: the next frame's idle time.
  double idleSince(double now) const { return started_ ? now - endedAt_ : 0; }

 private:
  bool started_ = false;
  double endedAt_ = 0;
  double dueAt_ = std::numeric_limits<double>::infinity();
  size_t inFlight_ = 0;
};

}  // namespace nocturo
