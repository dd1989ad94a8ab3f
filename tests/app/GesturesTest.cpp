#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "support/app/AppFixture.hpp"
#include "support/Printers.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

class GesturesTest : public testing::AppFixture {
 protected:
  // A touch that begins in one frame and ends in the next.
  void swipe(Vector2 from, Vector2 to, float frameSeconds = 1.0f / 60.0f) {
    backend_.input.setTouches({Touch{0, from, {}, TouchPhase::Began}});
    frames(1, frameSeconds);
    backend_.input.setTouches({Touch{0, to, {}, TouchPhase::Ended}});
    frames(1, frameSeconds);
  }
  void firstPageChange() {
    click("FavCity");
    wait(0.25);
    settle();
  }
  size_t count(const std::string& line) {
    return static_cast<size_t>(std::count(log.lines.begin(), log.lines.end(), line));
  }
  Main& main() { return *app.main; }
};

// On the location page the swipes start above the city list, which scrolls.
TEST_F(GesturesTest, HorizontalSwipesWaitForTheFirstPageChangeVerticalOnesDoNot) {
  run();
  swipe({800, 1850}, {300, 1850});
  EXPECT_EQ(app.ui->UIpos, 0);
  EXPECT_EQ(count("swipe!"), 1u);
  EXPECT_EQ(count("swipe:1  UIPOS:0"), 1u);
  backend_.input.tapKey("right");
  frames(1);
  EXPECT_EQ(app.ui->UIpos, 0);
  // The horizontal swipe counted as a swipe all the same: the next one waits for timeOut.
  swipe({540, 1300}, {540, 1900});
  EXPECT_EQ(main().target_time, defaultNow());
  main().timeElapsed = 10;
  swipe({540, 1300}, {540, 1900});
  EXPECT_EQ(main().target_time, defaultNow().addHours(2));

  firstPageChange();
  EXPECT_EQ(app.ui->UIpos, 1);
  main().timeElapsed = 10;
  swipe({800, 900}, {300, 900});
  EXPECT_EQ(app.ui->UIpos, 2);
  backend_.input.tapKey("left");
  frames(1);
  EXPECT_EQ(app.ui->UIpos, 1);
}

TEST_F(GesturesTest, SwipeThresholdsAreAnEighthOfTheScreenInWholePixels) {
  run();
  firstPageChange();
  struct Case {
    const char* name;
    Vector2 move;
    int page;      // page shown afterwards (from the map page)
    double hours;  // target time step
    bool accepted;
  };
  // 1080 × 1920: more than 135 pixels across, more than 240 up or down.
  const Case cases[] = {
      {"tap", {0, 0}, 1, 0, false},
      {"left 136", {-136, 0}, 2, 0, true},
      {"left 135", {-135, 0}, 1, 0, false},
      {"right 136", {136, 10}, 0, 0, true},
      {"up 241", {10, 241}, 1, 2, true},
      {"up 240", {0, 240}, 1, 0, false},
      {"down 241", {-5, -241}, 1, -2, true},
      {"45 degrees", {300, -300}, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.ui->changeUI_Page(1);
    settle();
    main().timeElapsed = 10;
    const DateTime before = main().target_time;
    log.lines.clear();
    swipe({540, 960}, {540 + c.move.x, 960 + c.move.y});
    EXPECT_EQ(app.ui->UIpos, c.page);
    EXPECT_EQ(main().target_time, before.addHours(c.hours));
    EXPECT_EQ(count("swipe!"), 1u);
    if (c.accepted) EXPECT_LT(main().timeElapsed, 0.02f);
    else EXPECT_GT(main().timeElapsed, 10.0f);
  }
  EXPECT_EQ(count("swipe_Down"), 0u);  // the 45-degree swipe was the last one
}

TEST_F(GesturesTest, ASwipeIsAcceptedOnlyStrictlyAfterTimeOut) {
  run(defaultNow(), [](SceneConfig& c) { c.timeOut = 0.5f; });
  struct Case {
    int framesBetween;  // quarter-second frames from the accepted swipe's end to the next one's
    bool accepted;
  };
  const Case cases[] = {{1, false}, {2, false}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framesBetween);
    main().timeElapsed = 10;
    swipe({500, 1250}, {500, 1550}, 0.25f);  // accepted: timeElapsed starts again from 0
    const DateTime after = main().target_time;
    if (c.framesBetween == 1) {
      // Begins and ends within one frame: measured from its own press, still a swipe.
      backend_.input.setTouches({Touch{0, {500, 1250}, {}, TouchPhase::Began}});
      backend_.input.setTouches({Touch{0, {500, 1550}, {}, TouchPhase::Ended}});
      frames(1, 0.25f);
    } else {
      frames(c.framesBetween - 2, 0.25f);
      swipe({500, 1250}, {500, 1550}, 0.25f);
    }
    EXPECT_EQ(main().target_time, c.accepted ? after.addHours(2) : after);
  }
}

// A press and release within one frame are a click wherever the previous touch was: neither
// the first click of a run (no previous touch) nor a click far from the last one swipes.
TEST_F(GesturesTest, AClickWithinOneFrameIsNoSwipe) {
  run();
  firstPageChange();
  const int page = app.ui->UIpos;
  const DateTime start = main().target_time;
  const Vector2 clicks[] = {{540, 1700}, {100, 150}, {1000, 1800}, {540, 300}};
  for (const Vector2& at : clicks) {
    SCOPED_TRACE(::testing::Message() << at.x << "," << at.y);
    main().timeElapsed = 10;
    backend_.input.setTouches({Touch{0, at, {}, TouchPhase::Began}});
    backend_.input.setTouches({Touch{0, at, {}, TouchPhase::Ended}});
    frames(1);
    EXPECT_EQ(main().target_time, start);
    EXPECT_EQ(app.ui->UIpos, page);
  }
}

TEST_F(GesturesTest, OnlyTheFirstTouchCounts) {
  run();
  const DateTime start = main().target_time;
  // Finger 0 rests while finger 1 swipes up: nothing.
  backend_.input.setTouches({Touch{0, {100, 100}, {}, TouchPhase::Began}});
  frames(1);
  backend_.input.setTouches({Touch{1, {500, 500}, {}, TouchPhase::Began}});
  frames(1);
  backend_.input.setTouches({Touch{1, {500, 1000}, {}, TouchPhase::Ended}});
  frames(1);
  EXPECT_EQ(main().target_time, start);
  // Finger 0 swipes up while finger 2 rests: two hours.
  backend_.input.setTouches({Touch{2, {900, 900}, {}, TouchPhase::Began}});
  frames(1);
  backend_.input.setTouches({Touch{0, {100, 600}, {}, TouchPhase::Ended}});
  frames(1);
  EXPECT_EQ(main().target_time, start.addHours(2));
}

TEST_F(GesturesTest, KeyStepsOfTwoHoursInLocalTime) {
  run();
  struct Case {
    const char* name;
    DateTime utc;
    float zisa;
    const char* key;
    const char* date;
    const char* hour;
  };
  const Case cases[] = {
      {"across midnight", DateTime::utc(2025, 10, 7, 23), 0, "up", "2025/10/08", "01:00"},
      {"into a new year", DateTime::utc(2025, 12, 31, 23, 30), 0, "up", "2026/1/01", "01:30"},
      {"back into the old year", DateTime::utc(2026, 1, 1, 0, 30), 0, "down", "2025/12/31", "22:30"},
      {"new year in Tokyo", DateTime::utc(2025, 12, 31, 14), 32400, "up", "2026/1/01", "01:00"},
      {"west of UTC, back over midnight", DateTime::utc(2026, 1, 1, 3), -18000, "down", "2025/12/31", "20:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().settings().setFloat(keys::zisa_sec, c.zisa);
    main().target_time = c.utc;
    backend_.input.tapKey(c.key);
    frames(1);
    EXPECT_EQ(main().target_time, c.utc.addHours(std::string(c.key) == "up" ? 2 : -2));
    EXPECT_EQ(text("CommonBar/DateViewer/DateViewer"), c.date);
    EXPECT_EQ(text("CommonBar/DateViewer/HourViewer"), c.hour);
  }
  // Held down, a key steps once per press.
  const DateTime held = main().target_time;
  backend_.input.pressKey("up");
  frames(30);
  backend_.input.releaseKey("up");
  frames(1);
  EXPECT_EQ(main().target_time, held.addHours(2));
}

TEST_F(GesturesTest, ADragThatBeginsOnAScrollViewIsNotASwipe) {
  run();
  // The city list lies between 200 and 1180 pixels up the portrait screen.
  const DateTime start = main().target_time;
  swipe({500, 400}, {500, 1000});
  EXPECT_EQ(main().target_time, start);
  EXPECT_TRUE(log.contains("swipe!"));
  swipe({500, 1300}, {500, 1900});
  EXPECT_EQ(main().target_time, start.addHours(2));
}

TEST_F(GesturesTest, TheNightSkyTurnsOneDegreeASecond) {
  run();
  const float before = main().curRot;
  frames(100, 1.0f);
  EXPECT_NEAR(main().curRot, std::fmod(before + 100, 360.0f), 1e-3f);
  frames(300, 1.0f);
  EXPECT_NEAR(main().curRot, std::fmod(before + 400, 360.0f), 1e-2f);
  EXPECT_FLOAT_EQ(main().skybox_night->getFloat("_Rotation", -1), main().curRot);
}

}  // namespace
}  // namespace nocturo
