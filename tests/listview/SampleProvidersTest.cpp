/*
 * Runs the two sample lists as composed scenes and looks at what their cells show while the
 * content scrolls. A test composes a scene, lets the first frame start it, then moves the content
 * rect step by step with a frame after each move, so the live items are refilled before they are
 * read. For the mixed list the seed must be set before that first frame, because the data is drawn
 * then.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "listview/Cell.hpp"
#include "listview/Cell2.hpp"
#include "listview/RecyclableItemsScrollContent.hpp"
#include "listview/SampleListScene.hpp"
#include "listview/SampleMultipleTypeCell_SceneController.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

class SampleProvidersTest : public testing::EngineFixture {
 protected:
  // The list component and the rect share one object. The lookup is dereferenced at once, so that
  // object must carry a RectTransform.
  RectTransform& contentRect(const SampleListScene& s) { return *s.content->gameObject().getComponent<RectTransform>(); }
};

// Scrolls the whole list a little at a time and collects the labels of the shown items.
TEST_F(SampleProvidersTest, SimpleListShowsTheNumbersOneToAHundred) {
  SampleListScene s = composeSampleList(engine(), nullptr, SampleList::Simple);
  frames(1);
  RectTransform& rect = contentRect(s);
  EXPECT_FLOAT_EQ(rect.sizeDelta.y, 8 + 8 + 100 * 104);
  std::set<std::string> seen;
  // Steps of 30 are shorter than one entry with its gap, 104, so no entry is skipped between
  // frames.
  for (float p = 0; p <= rect.sizeDelta.y; p += 30) {
    rect.anchoredPosition.y = p;
    frames(1);
    ASSERT_EQ(s.content->items.size(), 7u);
    for (RectTransform* item : s.content->items)
      if (item && item->gameObject().activeSelf()) seen.insert(item->gameObject().getComponent<Cell>()->text->text);
  }
  std::set<std::string> expected;
  for (int i = 1; i <= 100; ++i) expected.insert(std::to_string(i));
  // Comparing whole sets also catches a label outside 1 to 100, not just a missing one.
  EXPECT_EQ(seen, expected);
}

TEST_F(SampleProvidersTest, MixedListGivesEachEntryItsKindAndPoolsTheOthers) {
  SampleListScene s = composeSampleList(engine(), nullptr, SampleList::MultipleTypes);
  auto* provider = s.provider->getComponent<SampleMultipleTypeCell_SceneController>();
  provider->seed = 11;
  frames(1);
  ASSERT_EQ(provider->data.size(), 1000u);
  int twos = 0;
  for (const auto& d : provider->data) twos += d == "Cell2";
  // Cell2 must account for 121 to 289 of the 1000 entries, so the scroll below meets both kinds.
  EXPECT_GT(twos, 120);
  EXPECT_LT(twos, 290);

  RectTransform& rect = contentRect(s);
  for (float p = 0; p <= 20'000; p += 97) {
    rect.anchoredPosition.y = p;
    frames(1);
    for (size_t k = 0; k < s.content->items.size(); ++k) {
      const int index = s.content->currentItemNo + static_cast<int>(k);
      RectTransform* item = s.content->items[k];
      if (index < 0 || index >= 1000 || !item) continue;
      SCOPED_TRACE(index);
      const bool two = provider->data[static_cast<size_t>(index)] == "Cell2";
      // The kind is read off the component, so an item of the wrong kind left in a slot fails here
      // whatever its label says.
      EXPECT_EQ(item->gameObject().getComponent<Cell2>() != nullptr, two);
      EXPECT_TRUE(item->gameObject().activeSelf());
    }
    for (auto* pool : {&provider->cellPool, &provider->cell2Pool})
      for (RectTransform* pooled : *pool) EXPECT_FALSE(pooled->gameObject().activeSelf());
  }
  // Pools and the live list together: a handful of items, however far the list went.
  EXPECT_LE(provider->cellPool.size() + provider->cell2Pool.size(), 14u);
}

TEST_F(SampleProvidersTest, TappingACell2AnswersInItsLabel) {
  SampleListScene s = composeSampleList(engine(), nullptr, SampleList::MultipleTypes);
  s.provider->getComponent<SampleMultipleTypeCell_SceneController>()->seed = 3;
  frames(2);
  RectTransform& rect = contentRect(s);
  for (float p = 0; p < 20'000; p += 100) {
    rect.anchoredPosition.y = p;
    frames(2);
    for (RectTransform* item : s.content->items) {
      // Hidden items and cells of the other kind are passed over; the first shown Cell2 is tapped
      // and the test ends there.
      if (!item || !item->gameObject().activeSelf() || !item->gameObject().getComponent<Cell2>()) continue;
      TextLabel* label = item->gameObject().getComponent<Cell2>()->textForCell2;
      EXPECT_EQ(label->text, "Cell2");
      // The label has to change within click itself, as no frame runs before it is read again.
      item->gameObject().getComponent<Button>()->click();
      EXPECT_EQ(label->text, "クリックしたよー");
      return;
    }
  }
  FAIL() << "no Cell2 came into view";
}

}  // namespace
}  // namespace nocturo
