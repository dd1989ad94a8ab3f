#include <gtest/gtest.h>

#include <functional>

#include "settings/SettingsKeys.hpp"
#include "platform/UiControls.hpp"
#include "support/app/AppFixture.hpp"
#include "support/Printers.hpp"
#include "ui/DateItem.hpp"
#include "ui/InfiniteScroll.hpp"
#include "ui/RectPlacement.hpp"

namespace nocturo {
namespace {

// The wheel of the scene's picker template, opened on its own at the canvas.
class InfiniteScrollTest : public testing::AppFixture {
 protected:
  // The zisa setting is written before initValue so that the first labels already use it. The
  // before hook also runs ahead of initValue, so a test can change the wheel while it has no
  // items. Another call runs the scene again and replaces picker and wheel.
  void open(int items, int dateType, DateTime at, float zisa = 0,
            const std::function<void(InfiniteScroll&)>& before = {}) {
    run(defaultNow(), [&](SceneConfig& c) { c.wheelItems = items; });
    engine().settings().setFloat(keys::zisa_sec, zisa);
    picker = scene().instantiate("Prefabs/picker", app.canvas);
    wheel = picker->findChild("View")->getComponent<InfiniteScroll>();
    if (before) before(*wheel);
    wheel->initValue(at, dateType);
    start = at;
  }
  // Sets the scroll position as the scroll view would and lets the wheel recycle.
  void scrollTo(float position) {
    // The sign flips only on the vertical axis: scrollTo(-500) sets y to 500 on a vertical wheel
    // and x to -500 on a horizontal one.
    auto* rect = wheel->gameObject().getComponent<RectTransform>();
    if (wheel->direction == Direction::Horizontal) rect->anchoredPosition.x = position;
    else rect->anchoredPosition.y = -position;
    frames(1);
  }
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const RectTransform* item : wheel->itemList) out.push_back(item->gameObject().getComponent<TextLabel>()->text);
    return out;
  }
  // Units of the wheel from its start moment, item by item.
  std::vector<int> offsets() {
    std::vector<int> out;
    for (const RectTransform* item : wheel->itemList) {
      const TimeSpan span = item->gameObject().getComponent<DateItem>()->date - start;
      out.push_back(static_cast<int>(wheel->dateType == 0 ? span.ticks / TimeSpan::ticksPerDay
                                                            : span.ticks / TimeSpan::ticksPerHour));
    }
    return out;
  }
  float step() { return config.wheelItemHeight; }

  SceneObject* picker = nullptr;
  InfiniteScroll* wheel = nullptr;
  DateTime start;
};

TEST_F(InfiniteScrollTest, ThreeDaysRunOnInBothDirections) {
  open(3, 0, DateTime::utc(2025, 11, 9, 8, 30));
  EXPECT_EQ(labels(), (std::vector<std::string>{"11/09", "11/10", "11/11"}));
  EXPECT_FALSE(wheel->itemPrototype->gameObject().activeSelf());
  auto* scroll = picker->getComponent<ScrollRect>();
  EXPECT_EQ(scroll->content, &wheel->gameObject());
  EXPECT_TRUE(scroll->vertical);
  EXPECT_FALSE(scroll->horizontal);

  scrollTo(-step() - 1);  // one step toward later days
  EXPECT_EQ(labels(), (std::vector<std::string>{"11/10", "11/11", "11/12"}));
  EXPECT_EQ(wheel->currentItemNo, 1);
  EXPECT_EQ(wheel->d, 1);
  // The reused item is placed by its new index, 3, not by its slot in the list: items 0 to 2 lie
  // at 0, -step and -2 steps, so it goes to -3 steps.
  EXPECT_FLOAT_EQ(anchoredPosition(wheel->itemList.back()->gameObject()).y, -3 * step());
  scrollTo(-step() + 1);  // and back
  EXPECT_EQ(labels(), (std::vector<std::string>{"11/09", "11/10", "11/11"}));
  EXPECT_EQ(wheel->currentItemNo, 0);
  scrollTo(1);  // before the start
  EXPECT_EQ(labels(), (std::vector<std::string>{"11/08", "11/09", "11/10"}));
  EXPECT_EQ(wheel->currentItemNo, -1);
  EXPECT_EQ(wheel->d, wheel->currentItemNo);
}

TEST_F(InfiniteScrollTest, ThreeHoursAroundLocalMidnight) {
  // 14:30 UTC plus 32400 seconds is 23:30, so the second item already crosses midnight and its
  // label wraps to 00:30.
  open(3, 1, DateTime::utc(2025, 11, 9, 14, 30), 32400);  // 23:30 in Tokyo
  EXPECT_EQ(labels(), (std::vector<std::string>{"23:30", "00:30", "01:30"}));
  scrollTo(1);
  EXPECT_EQ(labels().front(), "22:30");
}

TEST_F(InfiniteScrollTest, NineItemsAreShiftedByTheRecyclingArithmetic) {
  open(9, 0, DateTime::utc(2025, 11, 9));
  EXPECT_EQ(wheel->dif, 4);
  EXPECT_EQ(offsets(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // Forward to index k shows k + dif + 2 - N, backward to index k shows k + 1 - dif.
  scrollTo(-step() - 1);
  // The item that leaves the front takes index 9, so it shows 9 + 4 + 2 - 9 = 6.
  EXPECT_EQ(offsets(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 6}));
  scrollTo(-step() + 1);
  // Scrolling back reuses the last item for index 0, which shows 0 + 1 - 4 = -3; the others keep
  // their dates.
  EXPECT_EQ(offsets(), (std::vector<int>{-3, 1, 2, 3, 4, 5, 6, 7, 8}));

  open(9, 0, DateTime::utc(2025, 11, 9));
  scrollTo(1);  // one step back from the start
  EXPECT_EQ(offsets().front(), -4);
  EXPECT_EQ(offsets()[1], 0);
}

TEST_F(InfiniteScrollTest, AFlingOfFiveStepsRecyclesFiveItemsInOneFrame) {
  open(9, 0, DateTime::utc(2025, 11, 9));
  std::vector<std::pair<int, int>> recycled;  // index, units
  // Added after open, so it records only the items this scroll reuses. It reads the date from the
  // item, which therefore has to be set before the event fires.
  wheel->onUpdateItem.AddListener([&](int index, SceneObject* item) {
    recycled.emplace_back(index, static_cast<int>((item->getComponent<DateItem>()->date - start).ticks /
                                                  TimeSpan::ticksPerDay));
  });
  scrollTo(-5 * step() - 1);
  EXPECT_EQ(recycled, (std::vector<std::pair<int, int>>{{9, 6}, {10, 7}, {11, 8}, {12, 9}, {13, 10}}));
  EXPECT_EQ(wheel->currentItemNo, 5);
  EXPECT_EQ(wheel->itemList.size(), 9u) << "never more items than it was made with";
}

TEST_F(InfiniteScrollTest, ItemsLieOnTheWheelsAxis) {
  struct Case {
    Direction direction;
    const char* name;
  };
  for (const Case& c : {Case{Direction::Vertical, "vertical"}, Case{Direction::Horizontal, "horizontal"}}) {
    SCOPED_TRACE(c.name);
    open(3, 0, DateTime::utc(2025, 11, 9), 0, [&](InfiniteScroll& w) { w.direction = c.direction; });
    scrollTo(c.direction == Direction::Vertical ? -2 * step() - 1 : -2 * step() - 1);
    for (const RectTransform* item : wheel->itemList) {
      const Vector2 at = anchoredPosition(item->gameObject());
      if (c.direction == Direction::Vertical) EXPECT_FLOAT_EQ(at.x, wheel->pos_x);
      else EXPECT_FLOAT_EQ(at.y, 0);
    }
    EXPECT_EQ(picker->getComponent<ScrollRect>()->horizontal, c.direction == Direction::Horizontal);
  }
}

TEST_F(InfiniteScrollTest, SpaceIsLoggedOnlyWhileTheWheelHasItems) {
  run();
  // A picker that is only instantiated has a wheel without items, so the first key press must log
  // nothing. After initValue the same key logs.
  SceneObject* idle = scene().instantiate("Prefabs/picker", app.canvas);
  ASSERT_NE(idle, nullptr);
  backend_.input.tapKey("space");
  frames(1);
  EXPECT_FALSE(log.contains("SS"));
  idle->findChild("View")->getComponent<InfiniteScroll>()->initValue(defaultNow(), 0);
  backend_.input.tapKey("space");
  frames(1);
  EXPECT_TRUE(log.contains("SS"));
}

TEST_F(InfiniteScrollTest, AWheelWithoutAStepDoesNotRecycle) {
  // A prototype of height zero leaves the vertical wheel no step to count by, so even a scroll of
  // 500 must keep the index and labels as they were.
  open(3, 0, DateTime::utc(2025, 11, 9), 0, [](InfiniteScroll& w) { w.itemPrototype->sizeDelta.y = 0; });
  scrollTo(-500);
  EXPECT_EQ(wheel->currentItemNo, 0);
  EXPECT_EQ(labels(), (std::vector<std::string>{"11/09", "11/10", "11/11"}));
}

}  // namespace
}  // namespace nocturo
