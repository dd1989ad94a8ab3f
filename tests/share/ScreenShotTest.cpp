#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/Engine.hpp"
#include "share/ScreenShotCapture.hpp"
#include "share/ScreenShotKey.hpp"
#include "share/getScleenShot.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

namespace nocturo {
namespace {

class ScreenShotTest : public testing::EngineFixture {
 protected:
  ScreenShotTest() {
    // Tokyo has had no daylight saving since 1951: local time is UTC + 9 h all year. In the
    // browser build local time is JavaScript's, which this does not move: there node is started
    // in the same zone (tests/share/CMakeLists.txt).
    setenv("TZ", "JST-9", 1);
    // Makes the C library take up the changed variable.
    tzset();
    // 05:03:09 UTC is 14:03:09 local, hence 140309 in the names below.
    backend_.clock().set(DateTime::utc(2020, 1, 5, 5, 3, 9));
  }
  ~ScreenShotTest() override {
    unsetenv("TZ");
    tzset();
  }
};

TEST_F(ScreenShotTest, FileNamesUseUnpaddedMonthAndDayAndA24HourClock) {
  struct Case {
    DateTime local;
    std::string name;
  };
  // January 5 gives 202015, while hours, minutes and seconds keep two digits.
  const Case cases[] = {
      {DateTime::utc(2020, 1, 5, 14, 3, 9), "nt_sc_202015_140309.png"},
      {DateTime::utc(2031, 12, 25, 0, 0, 0), "nt_sc_20311225_000000.png"},
      {DateTime::utc(2024, 2, 29, 23, 59, 59), "nt_sc_2024229_235959.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(screenShotFileName(c.local), c.name);
  }
}

TEST_F(ScreenShotTest, DeviceLocalTimeFollowsTheSystemZone) {
  const DateTime local = toDeviceLocalTime(DateTime::utc(2020, 1, 5, 5, 3, 9));
  EXPECT_EQ(local, DateTime::utc(2020, 1, 5, 14, 3, 9));
  // The comparison above accepts a value built as UTC, so the kind needs its own check.
  EXPECT_EQ(local.kind(), DateTimeKind::Local);
}

TEST_F(ScreenShotTest, APrimaryPressOrFirstTouchSavesATimeStampedCapture) {
  scene().create("Shooter").addComponent<getScleenShot>();
  frames(1);
  testing::LogCapture log;
  backend_.input.pressMouse(0);
  frames(2);
  EXPECT_TRUE(Files::exists(dataDir_.file("nt_sc_202015_140309.png")));
  // One press logs the line twice.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Capture OK"), 2);

  backend_.input.releaseMouse(0);
  frames(1);
  backend_.clock().advanceSeconds(2);
  backend_.input.setTouches({Touch{0, {10, 10}, {}, TouchPhase::Began}});
  frames(2);
  EXPECT_TRUE(Files::exists(dataDir_.file("nt_sc_202015_140311.png")));
  // Holding the button, or a touch that goes on, takes no further captures.
  backend_.clock().advanceSeconds(2);
  frames(5);
  // The clock has moved on two seconds, so another capture would carry this name.
  EXPECT_FALSE(Files::exists(dataDir_.file("nt_sc_202015_140313.png")));
}

TEST_F(ScreenShotTest, TheSceneTakesItsCapturesWithF12) {
  scene().create("Shooter").addComponent<ScreenShotKey>();
  frames(1);
  backend_.input.pressMouse(0);
  frames(2);
  // This component ignores the mouse button, which stays down while F12 is tapped.
  EXPECT_TRUE(backend_.capture().written().empty());
  backend_.input.tapKey("f12");
  frames(2);
  ASSERT_EQ(backend_.capture().written().size(), 1u);
  EXPECT_EQ(backend_.capture().written()[0], dataDir_.file("nt_sc_202015_140309.png"));
}

}  // namespace
}  // namespace nocturo
