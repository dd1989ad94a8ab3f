#include "platform/web/events/FrameWake.hpp"

namespace nocturo {

void FrameWake::frameRan(double now, double secondsToNextFrame, size_t transfersInFlight) {
  started_ = true;
  endedAt_ = now;
  dueAt_ = now + secondsToNextFrame;
  inFlight_ = transfersInFlight;
}

bool FrameWake::due(double now, bool inputWaiting, size_t transfersInFlight) const {
  return !started_ || inputWaiting || now >= dueAt_ || transfersInFlight < inFlight_;
}

}  // namespace nocturo
