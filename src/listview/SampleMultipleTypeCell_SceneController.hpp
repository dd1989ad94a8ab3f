#pragma once
#include <deque>
#include <string>
#include <vector>

#include "listview/IRecyclableItemsScrollContentDataProvider.hpp"
#include "platform/Component.hpp"

namespace nocturo {

class RecyclableItemsScrollContent;

// Sample provider with two item kinds: 1000 entries, about one in five a Cell2, the rest Cell;
// items of the other kind offered for reuse wait in a pool of their kind.
class SampleMultipleTypeCell_SceneController : public Component,
                                               public IRecyclableItemsScrollContentDataProvider {
 public:
  RecyclableItemsScrollContent* scrollContent = nullptr;
  std::string cell = "Prefabs/Cell";
  std::string cell2 = "Prefabs/Cell2";
  std::vector<std::string> data;
  std::deque<RectTransform*> cellPool;
  std::deque<RectTransform*> cell2Pool;
  unsigned seed = 0;  // 0: a fresh draw every run

  void start() override;
  int DataCount() override { return static_cast<int>(data.size()); }
  float GetItemScale(int index) override;
  RectTransform* GetItem(int index, RectTransform* recyclableItem) override;

 private:
  bool isCell2(int index) const { return data[static_cast<size_t>(index)] == "Cell2"; }
  RectTransform* takeOrMake(bool cell2Kind);
  float cellScale_ = 0, cell2Scale_ = 0;
};

}  // namespace nocturo
