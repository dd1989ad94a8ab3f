#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "listview/RecyclableItemsScrollContent.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

// Items named by the entry they were last filled for; counts what it creates.
class CountingProvider : public IRecyclableItemsScrollContentDataProvider {
 public:
  CountingProvider(Scene& scene, int count, float length) : scene_(scene), count_(count), length_(length) {}
  int DataCount() override { return count_; }
  float GetItemScale(int index) override { return lengths.empty() ? length_ : lengths[static_cast<size_t>(index)]; }
  RectTransform* GetItem(int index, RectTransform* recyclable) override {
    ++asked;
    if (!recyclable) {
      ++created;
      recyclable = &scene_.create("item").addComponent<RectTransform>();
    }
    recyclable->gameObject().setName(std::to_string(index));
    return recyclable;
  }
  int created = 0;
  int asked = 0;  // GetItem calls
  std::vector<float> lengths;

 private:
  Scene& scene_;
  int count_;
  float length_;
};

class RecyclableItemsScrollContentTest : public testing::EngineFixture {
 protected:
  // The view starts out horizontal so that the first frame, which runs the list's start, has an
  // axis to change.
  RecyclableItemsScrollContentTest() {
    view = &scene().create("View");
    scroll = &view->addComponent<ScrollRect>();
    scroll->horizontal = true;
    SceneObject& content = scene().create("Content", view);
    rect = &content.addComponent<RectTransform>();
    list = &content.addComponent<RecyclableItemsScrollContent>();
  }
  // Writes the content's offset directly, without a drag. Larger values bring later entries into
  // view, since entries lie at negative y.
  void scrollTo(float position) { rect->anchoredPosition.y = position; }
  // Each live item is shown, placed and named for its index exactly when that index has data.
  void expectLiveItemsConsistent(int count) {
    ASSERT_EQ(list->items.size(), static_cast<size_t>(list->instantateItemCount));
    for (size_t k = 0; k < list->items.size(); ++k) {
      const int index = list->currentItemNo + static_cast<int>(k);
      SCOPED_TRACE(index);
      RectTransform* item = list->items[k];
      if (index < 0 || index >= count) {
        // A slot outside the data may be empty, as when there are fewer entries than slots, or may
        // hold a hidden item left from an earlier index.
        if (item) {
          EXPECT_FALSE(item->gameObject().activeSelf());
        }
        continue;
      }
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(item->gameObject().activeSelf());
      EXPECT_EQ(item->gameObject().name(), std::to_string(index));
      EXPECT_EQ(item->anchoredPosition, list->GetPosition(index));
      EXPECT_EQ(item->gameObject().parent(), &list->gameObject());
    }
  }

  SceneObject* view;
  ScrollRect* scroll;
  RectTransform* rect;
  RecyclableItemsScrollContent* list;
};

TEST_F(RecyclableItemsScrollContentTest, StartTakesOverTheNearestScrollViewForItsAxis) {
  frames(1);
  EXPECT_EQ(scroll->content, &list->gameObject());
  EXPECT_TRUE(scroll->vertical);
  EXPECT_FALSE(scroll->horizontal);
}

// A list at rest fills nothing: the frames after the first ask the provider for no item, and
// a scroll asks again only once it moves.
TEST_F(RecyclableItemsScrollContentTest, AListAtRestAsksForNoItem) {
  CountingProvider provider(scene(), 100, 50);
  list->Initialize(&provider);
  frames(2);
  const int settled = provider.asked;
  frames(30);
  EXPECT_EQ(provider.asked, settled);
  scrollTo(400);
  frames(1);
  EXPECT_GT(provider.asked, settled);
  const int moved = provider.asked;
  frames(30);
  EXPECT_EQ(provider.asked, moved);
}

TEST_F(RecyclableItemsScrollContentTest, OffsetsAddLengthsAndGapsAfterThePadding) {
  CountingProvider provider(scene(), 10, 100);
  list->padding = {10, 0, 20, 7};
  list->spacing = 5;
  list->Initialize(&provider);
  // 10 of padding and three steps of 100 + 5 give 325. GetPosition turns this into a negative y
  // because the list grows downward.
  EXPECT_FLOAT_EQ(list->GetPositionCache(3), 325);
  EXPECT_EQ(list->GetPosition(3), (Vector2{0, -325}));
  EXPECT_EQ(list->GetPosition(-1), (Vector2{0, 0}));
  // The gap is counted after the last item as well, so ten items take 1050, not 1045.
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 10 + 20 + 10 * 105);

  list->direction = Direction::Horizontal;
  list->Reflesh();
  // Along the horizontal axis the fourth padding value leads and the second trails, so entry 3
  // starts at 7 + 315 = 322, with x positive.
  EXPECT_EQ(list->GetPosition(3), (Vector2{7 + 315, 0}));
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 7 + 0 + 10 * 105);
}

TEST_F(RecyclableItemsScrollContentTest, ItemScaleIsClampedToTheDataAndZeroWithout) {
  EXPECT_EQ(list->GetItemScale(0), 0);
  CountingProvider provider(scene(), 3, 0);
  provider.lengths = {10, 20, 30};
  list->Initialize(&provider);
  EXPECT_EQ(list->GetItemScale(-4), 10);
  EXPECT_EQ(list->GetItemScale(1), 20);
  EXPECT_EQ(list->GetItemScale(99), 30);
  CountingProvider empty(scene(), 0, 50);
  list->padding = {3, 0, 4, 0};
  list->Initialize(&empty);
  EXPECT_EQ(list->GetItemScale(0), 0);
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 7);
  frames(3);  // nothing to recycle
  EXPECT_EQ(list->currentItemNo, 0);
}

TEST_F(RecyclableItemsScrollContentTest, FirstFrameMovesTheLastItemToTheFrontForIndexMinusOne) {
  CountingProvider provider(scene(), 50, 100);
  list->spacing = 5;
  list->Initialize(&provider);
  // The frame below reorders the items, so the last one is noted first. At scroll 0 it goes to the
  // front for index -1 and is hidden, as that index has no data; the recycling mark then stands at
  // one step, 100 + 5.
  RectTransform* last = list->items.back();
  frames(1);
  EXPECT_EQ(list->currentItemNo, -1);
  EXPECT_EQ(list->items.front(), last);
  EXPECT_FALSE(last->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(list->diffPreFramePosition, 105);
}

// Shorter than the live item count, equal to it, and far longer, each scrolled through to
// its end and back in big jumps: the live items stay N, are made only once, and are always
// placed and shown for the window they stand for; the item at the top of the view is live.
TEST_F(RecyclableItemsScrollContentTest, RecyclesListsShorterEqualAndFarLongerThanTheView) {
  struct Case {
    int count;
    float jump;  // scroll per frame, units
  };
  // One step is 50 + 2 = 52, so the contents are 156, 364 and 520,000 long. The last case jumps
  // 3700 a frame, about 71 entries, so the window moves much further in one frame than its seven
  // items reach.
  const Case cases[] = {{3, 40}, {7, 60}, {10'000, 3'700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // A new engine for each case keeps the previous list, whose provider has gone out of scope,
    // from running in later frames.
    recreateEngine({});
    view = &scene().create("View");
    view->addComponent<ScrollRect>();
    SceneObject& content = scene().create("Content", view);
    rect = &content.addComponent<RectTransform>();
    list = &content.addComponent<RecyclableItemsScrollContent>();
    list->spacing = 2;
    CountingProvider provider(scene(), c.count, 50);
    list->Initialize(&provider);
    const int made = provider.created;
    EXPECT_EQ(made, std::min(c.count, 7));
    const float viewLength = 150;
    const float end = std::max(0.0f, rect->sizeDelta.y - viewLength);
    auto check = [&](float position) {
      scrollTo(position);
      frames(1);
      expectLiveItemsConsistent(c.count);
      // At 52 per entry, position 3700 puts entry 71 at the top. It must lie in the window from
      // currentItemNo to currentItemNo + 6.
      const int top = static_cast<int>(std::floor(position / 52));
      if (top < c.count) {
        EXPECT_LE(list->currentItemNo, top);
        EXPECT_GE(list->currentItemNo + 6, top);
      }
    };
    for (float p = 0; p < end; p += c.jump) check(p);
    // The loop above stops short of end, so end is checked by itself.
    check(end);
    for (float p = end; p > 0; p -= c.jump) check(p);
    check(0);
    EXPECT_EQ(provider.created, made);
  }
}

TEST_F(RecyclableItemsScrollContentTest, ItemsOfDifferentLengthsKeepTheirOwnOffsets) {
  CountingProvider provider(scene(), 200, 0);
  // Lengths run from 30 to 119 in mixed order: entries 0 to 3 get 30, 67, 104 and 51.
  for (int i = 0; i < 200; ++i) provider.lengths.push_back(static_cast<float>(30 + (i * 37) % 90));
  list->Initialize(&provider);
  for (float p = 0; p < 6000; p += 450) {
    scrollTo(p);
    frames(1);
    expectLiveItemsConsistent(200);
  }
  float expected = 0;
  // Entry 120 lies beyond the last scroll position, 5850, so its offset has to be right without
  // the entry having been shown.
  for (int i = 0; i < 120; ++i) expected += provider.lengths[static_cast<size_t>(i)];
  EXPECT_FLOAT_EQ(list->GetPositionCache(120), expected);
}

TEST_F(RecyclableItemsScrollContentTest, ReinitializingRefillsTheCurrentWindow) {
  CountingProvider provider(scene(), 1000, 50);
  list->Initialize(&provider);
  scrollTo(5000);
  frames(1);
  const int first = list->currentItemNo;
  CountingProvider other(scene(), 1000, 80);
  list->Initialize(&other);
  // The live items are handed to the new provider for refilling, so it creates none, and no frame
  // is needed before they match the new 80-unit offsets.
  EXPECT_EQ(other.created, 0);
  EXPECT_EQ(list->currentItemNo, first);
  EXPECT_EQ(list->GetPosition(first), (Vector2{0, -80.0f * static_cast<float>(first)}));
  expectLiveItemsConsistent(1000);
}

// A gap that cancels the item length would never move the recycling mark.
TEST_F(RecyclableItemsScrollContentTest, AGapThatCancelsTheLengthDoesNotHangTheFrame) {
  CountingProvider provider(scene(), 100, 40);
  // 40 - 40 leaves a step of 0. Scrolling to -500 and then to 500 tries both directions, and
  // reaching the last check shows that both frames ended.
  list->spacing = -40;
  list->Initialize(&provider);
  scrollTo(-500);
  frames(1);
  scrollTo(500);
  frames(1);
  EXPECT_EQ(list->items.size(), 7u);
}

}  // namespace
}  // namespace nocturo
