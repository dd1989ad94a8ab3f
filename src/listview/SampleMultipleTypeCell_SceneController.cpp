/*
 * Provides a list of 1000 entries of two item kinds with different lengths. start measures both
 * templates, draws the kinds and hands itself to the scroller, which then calls back for lengths
 * and items. An offered item of the wrong kind goes into its kind's pool, from which later
 * requests are served before anything new is instantiated.
 */
#include "listview/SampleMultipleTypeCell_SceneController.hpp"

#include <random>

#include "listview/Cell.hpp"
#include "listview/Cell2.hpp"
#include "listview/RecyclableItemsScrollContent.hpp"
#include "listview/SampleSimple_SceneController.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

void SampleMultipleTypeCell_SceneController::start() {
  cellScale_ = templateItemScale(engine().scene(), cell);
  cell2Scale_ = templateItemScale(engine().scene(), cell2);
  // A nonzero seed makes the draw repeatable; 0 takes a fresh one from the random device.
  std::mt19937 random(seed ? seed : std::random_device{}());
  std::uniform_int_distribution<int> oneInFive(0, 4);
  data.clear();
  for (int i = 0; i < 1000; ++i) data.push_back(oneInFive(random) == 0 ? "Cell2" : "Cell");
  // Must come last: Initialize asks for lengths and items at once, so the scales and data have to
  // be ready.
  if (scrollContent) scrollContent->Initialize(this);
}

float SampleMultipleTypeCell_SceneController::GetItemScale(int index) {
  return isCell2(index) ? cell2Scale_ : cellScale_;
}

RectTransform* SampleMultipleTypeCell_SceneController::takeOrMake(bool cell2Kind) {
  std::deque<RectTransform*>& pool = cell2Kind ? cell2Pool : cellPool;
  if (!pool.empty()) {
    // Pooled items were hidden when they were put away; the scroller activates them again after
    // GetItem returns.
    RectTransform* item = pool.front();
    pool.pop_front();
    return item;
  }
  SceneObject* made = engine().scene().instantiate(cell2Kind ? cell2 : cell);
  return made ? made->getComponent<RectTransform>() : nullptr;
}

RectTransform* SampleMultipleTypeCell_SceneController::GetItem(int index, RectTransform* recyclableItem) {
  const bool wanted2 = isCell2(index);
  if (recyclableItem) {
    const bool offered2 = recyclableItem->gameObject().getComponent<Cell2>() != nullptr;
    if (offered2 != wanted2) {
      // A pooled item is out of the list: hidden, so it does not linger where it last stood.
      recyclableItem->gameObject().setActive(false);
      (offered2 ? cell2Pool : cellPool).push_back(recyclableItem);
      recyclableItem = nullptr;
    }
  }
  RectTransform* item = recyclableItem ? recyclableItem : takeOrMake(wanted2);
  if (!item) return nullptr;
  // index must lie within data; the scroller checks it against DataCount before calling.
  const std::string& label = data[static_cast<size_t>(index)];
  if (wanted2) {
    if (auto* c = item->gameObject().getComponent<Cell2>(); c && c->textForCell2) c->textForCell2->text = label;
  } else if (auto* c = item->gameObject().getComponent<Cell>(); c && c->text) {
    c->text->text = label;
  }
  return item;
}

}  // namespace nocturo
