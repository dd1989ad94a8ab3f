// How long a frame lasts for a back end that draws frames as they happen.
#include "platform/FrameLength.hpp"

#include <gtest/gtest.h>

namespace nocturo {
namespace {

TEST(FrameLengthTest, BusyTimeIsCappedAndIdleTimeCountsInFull) {
  struct Case {
    const char* name;
    double gap;   // seconds from the previous frame's start to this one's
    double idle;  // of which the loop spent waiting
    float expected;
  } cases[] = {
      {"a display period", 1.0 / 60.0, 0, 1.0f / 60.0f},
      {"a stall", 2.5, 0, 0.1f},
      {"a wait for a timer", 5.0, 4.99, 5.0f},
      {"a stall after a wait", 5.0, 3.0, 0.1f + 3.0f},
      {"a clock that steps back", -1.0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLength length;
    EXPECT_FLOAT_EQ(length.next(100.0), 1.0f / 60.0f);  // the first frame, whatever came before
    length.addIdle(c.idle);
    EXPECT_NEAR(length.next(100.0 + c.gap), c.expected, 1e-5);
    EXPECT_NEAR(length.next(100.0 + c.gap + 0.02), 0.02f, 1e-5) << "idle time counts once";
  }
}

}  // namespace
}  // namespace nocturo
