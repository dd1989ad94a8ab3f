#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/UiControls.hpp"
#include "support/app/AppFixture.hpp"
#include "support/Printers.hpp"
#include "ui/DateItem.hpp"
#include "ui/DateViewer.hpp"
#include "ui/InfiniteScroll.hpp"
#include "ui/RectPlacement.hpp"
#include "ui/SelfDestroy.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

class DateViewerTest : public testing::AppFixture {
 protected:
  DateViewer& viewer() { return *app.dateViewer; }
  float step() const { return config.wheelItemHeight; }
  std::string date() { return text("CommonBar/DateViewer/DateViewer"); }
  std::string hour() { return text("CommonBar/DateViewer/HourViewer"); }
  std::vector<SceneObject*> pickers() {
    std::vector<SceneObject*> out;
    for (SceneObject* c : viewer().gameObject().children())
      if (c->name() == "Picker" && !scene().isDoomed(*c)) out.push_back(c);
    return out;
  }
  InfiniteScroll& wheel(SceneObject* picker) { return *picker->findChild("View")->getComponent<InfiniteScroll>(); }
  // Moves a wheel's content as its scroll view does under a drag.
  void scroll(SceneObject* picker, float by) {
    auto* rect = picker->findChild("View")->getComponent<RectTransform>();
    rect->anchoredPosition.y += by;
    frames(2);
  }
  const TextLabel& label(const RectTransform* item) { return *item->gameObject().getComponent<TextLabel>(); }
  // A run on the map page (where the viewer shows) at the given moment and offset.
  void startAt(DateTime utc, float zisa) {
    run(utc);
    click("FavCity");
    wait(0.25);
    settle();
    // A fixed offset: the place's zone, which the lookup stored, would override it.
    engine().settings().setString(keys::c_zone, "");
    engine().settings().setFloat(keys::zisa_sec, zisa);
    viewer().setTime(utc);
  }
};

TEST_F(DateViewerTest, LabelsShowLocalTime) {
  run();
  struct Case {
    DateTime utc;
    float zisa;
    const char* date;
    const char* hour;
  };
  // The offset can carry the date across a year: 15:00 on 31 December plus 32400 s (9 hours) is
  // midnight on 1 January, and 02:05 on 1 January minus 18000 s (5 hours) is 21:05 the day before.
  // Days are padded to two digits, months are not.
  const Case cases[] = {
      {DateTime::utc(2018, 12, 31, 15), 32400, "2019/1/01", "00:00"},
      {DateTime::utc(2020, 11, 9, 8, 30), 0, "2020/11/09", "08:30"},
      {DateTime::utc(2021, 1, 1, 2, 5), -18000, "2020/12/31", "21:05"},
      {DateTime::utc(2024, 3, 1, 0, 0), 19800, "2024/3/01", "05:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    engine().settings().setFloat(keys::zisa_sec, c.zisa);
    viewer().setTime(c.utc);
    EXPECT_EQ(date(), c.date);
    EXPECT_EQ(hour(), c.hour);
    // The offset is for display alone; both times stay in UTC.
    EXPECT_EQ(viewer().time, c.utc);
    EXPECT_EQ(viewer().target_time, c.utc);
  }
}

TEST_F(DateViewerTest, ThePickerEntersLeavesAndClosesIntoARecomputation) {
  startAt(DateTime::utc(2025, 11, 9, 8, 30), 0);
  EXPECT_TRUE(log.contains("SetTime:2025-11-09T08:30:00Z"));
  click("CommonBar/DateViewer/DateViewer");  // pickDay
  ASSERT_EQ(pickers().size(), 1u);
  SceneObject* picker = pickers().front();
  // Three times the viewer's scale, to the lower left of the viewer: 1.5 of its own widths
  // left and two viewer heights down from the viewer's centre (906, 1740).
  EXPECT_EQ(picker->localScale, (Vector3{3, 3, 3}));
  EXPECT_EQ(picker->localPosition, (Vector3{-450, -240, 0}));
  frames(2);
  // Hung by its top edge there: three rows of the wheel over a "Done" strip.
  const float height = 3 * 3.6f * step();
  const ScreenRect bounds = engine().ui().find(picker)->bounds;
  EXPECT_FLOAT_EQ(bounds.x, 6);
  EXPECT_FLOAT_EQ(bounds.width, 900);
  EXPECT_NEAR(bounds.y + bounds.height, 1500, 0.01f);
  EXPECT_NEAR(bounds.height, height, 0.01f);
  InfiniteScroll& w = wheel(picker);
  std::vector<std::string> shown;
  for (const RectTransform* item : w.itemList) shown.push_back(label(item).text);
  EXPECT_EQ(shown, (std::vector<std::string>{"11/08", "11/09", "11/10"})) << "the day before in the top row";
  const RectTransform* first = *std::next(w.itemList.begin());
  EXPECT_EQ(label(first).fontSize, 50) << "the item in the zone";
  EXPECT_EQ(label(first).color, config.pickerOnColor);

  scroll(picker, step());  // one item up: the next day crosses the zone
  EXPECT_EQ(label(first).fontSize, 1);
  EXPECT_EQ(label(first).color, config.pickerOffColor);
  EXPECT_EQ(date(), "2025/11/10");
  EXPECT_EQ(hour(), "08:30");
  scroll(picker, 2 * step());
  EXPECT_EQ(date(), "2025/11/12");
  EXPECT_EQ(app.main->target_time, DateTime::utc(2025, 11, 9, 8, 30)) << "nothing is recomputed while the picker is open";

  click("CommonBar/DateViewer/Picker");
  EXPECT_EQ(app.main->target_time, DateTime::utc(2025, 11, 12, 8, 30));
  frames(1);
  EXPECT_TRUE(pickers().empty());
  ASSERT_TRUE(app.moonLocation->lastCrossings);

  // The next picker starts where the last pick left the viewer.
  viewer().pickHour();
  InfiniteScroll& hours = wheel(pickers().front());
  EXPECT_EQ(hours.nowTime, DateTime::utc(2025, 11, 12, 8, 30));
  EXPECT_EQ(label(hours.itemList.back()).text, "10:30");
}

TEST_F(DateViewerTest, TwoPickersUpdateTheSameViewer) {
  startAt(DateTime::utc(2025, 11, 9, 8, 30), 0);
  viewer().pickDay();
  viewer().pickDay();
  ASSERT_EQ(pickers().size(), 2u);
  frames(1);
  scroll(pickers()[1], step());
  EXPECT_EQ(date(), "2025/11/10");
  scroll(pickers()[0], 2 * step());
  EXPECT_EQ(date(), "2025/11/11");
}

TEST_F(DateViewerTest, NowSetsTheControllerToThePresentAndAppliesThePlace) {
  startAt(DateTime::utc(2025, 11, 9, 8, 30), 0);
  // The clock moves to another day than the viewer's, so that the button's effect can be told from
  // the time set in startAt().
  backend_.clock().set(DateTime::utc(2025, 10, 7, 3, 4));
  // The start has already logged its own lines; from here on they can come from the button alone.
  log.lines.clear();
  click("CommonBar/NowButton");
  EXPECT_EQ(viewer().time, DateTime::utc(2025, 10, 7, 3, 4));
  EXPECT_EQ(app.main->target_time, DateTime::utc(2025, 10, 7, 3, 4));
  EXPECT_TRUE(log.contains("TergetPosition1"));
  EXPECT_EQ(hour(), "03:04");
  ASSERT_TRUE(app.moonLocation->lastCrossings);
}

TEST_F(DateViewerTest, APickerClosedOnTheFrameItOpensSendsThePresent) {
  run();
  // Nothing has set the viewer yet: what it hands over is the moment it started with.
  viewer().pickDay();
  // Called directly and with no frame in between, so the picker closes before its wheel has been
  // stepped once.
  pickers().front()->getComponent<SelfDestroy>()->destroyMyself();
  EXPECT_EQ(app.main->target_time, defaultNow());
  frames(1);
  EXPECT_TRUE(pickers().empty());
  EXPECT_FALSE(app.toast->activeSelf());
  EXPECT_FALSE(log.contains("loc_1_local.csv")) << "no coefficient file of the year 1 was asked for";
}

TEST_F(DateViewerTest, AWheelFlungAWholeTurnInOneFrameStillNamesTheItemInTheZone) {
  startAt(DateTime::utc(2025, 11, 9, 8, 30), 0);
  viewer().pickDay();
  frames(1);
  SceneObject* picker = pickers().front();
  // Three items: the item in the zone comes round again, relabelled.
  scroll(picker, 3 * step());
  EXPECT_EQ(wheel(picker).currentItemNo, 2);
  EXPECT_EQ(date(), "2025/11/12");
}

}  // namespace
}  // namespace nocturo
