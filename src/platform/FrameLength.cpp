#include "platform/FrameLength.hpp"

#include <algorithm>

namespace nocturo {

float FrameLength::next(double now) {
  double seconds = kFirstFrame;
  if (last_) seconds = std::clamp(now - *last_ - idle_, 0.0, kLongestBusy) + idle_;
  last_ = now;
  idle_ = 0;
  return static_cast<float>(seconds);
}

}  // namespace nocturo
