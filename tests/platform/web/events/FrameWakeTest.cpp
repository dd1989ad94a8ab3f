// When an animation frame of the browser runs an engine frame.
#include "platform/web/events/FrameWake.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace nocturo {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

TEST(FrameWakeTest, TheFirstFrameRunsUnaskedThenOnlyWhatTheEngineWaitsForWakesIt) {
  FrameWake wake;
  EXPECT_TRUE(wake.due(0, false, 0)) << "the first frame";
  struct Case {
    const char* name;
    double toNext;     // the engine's secondsToNextFrame after the frame at t = 10
    size_t inFlight;   // transfers in flight after it
    double now;        // an animation frame later
    bool input;
    size_t inFlightNow;
    bool due;
  } cases[] = {
      {"nothing moves", kNever, 0, 500, false, 0, false},
      {"input arrived", kNever, 0, 10.016, true, 0, true},
      {"a tween runs", 0, 0, 10.016, false, 0, true},
      {"a timer not yet due", 2.0, 0, 11.9, false, 0, false},
      {"a timer due", 2.0, 0, 12.0, false, 0, true},
      {"a transfer still going", kNever, 2, 11, false, 2, false},
      {"a transfer ended", kNever, 2, 11, false, 1, true},
      {"a transfer started by no frame", kNever, 0, 11, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameWake w;
    w.frameRan(10, c.toNext, c.inFlight);
    EXPECT_EQ(w.due(c.now, c.input, c.inFlightNow), c.due);
    EXPECT_DOUBLE_EQ(w.idleSince(c.now), c.now - 10);
  }
}

}  // namespace
}  // namespace nocturo
