#pragma once
#include <optional>

namespace nocturo {

// The length of each frame a back end that shows frames as they happen reports, from a
// monotonic clock's readings in seconds: the first frame lasts 1/60 s; a later one as long
// as the work since the previous frame began really took, but at most 0.1 s (a dragged
// window, a stop in a debugger, a phone's browser pausing the page), so tweens and timers do
// not jump; plus, in full, the time the loop spent idle in between, which was asked for (a
// toast's timer, the sky's next step).
class FrameLength {
 public:
  static constexpr double kFirstFrame = 1.0 / 60.0;
  static constexpr double kLongestBusy = 0.1;

  // The frame beginning at `now`.
  float next(double now);
  // Seconds the loop waited for something to do since the last frame began.
  void addIdle(double seconds) { idle_ += seconds; }

 private:
  std::optional<double> last_;
  double idle_ = 0;
};

}  // namespace nocturo
