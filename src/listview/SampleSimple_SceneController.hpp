#pragma once
#include <string>
#include <vector>

#include "listview/IRecyclableItemsScrollContentDataProvider.hpp"
#include "platform/Component.hpp"

namespace nocturo {

class RecyclableItemsScrollContent;
class Scene;

// Sample provider: the numbers 1 to number, one Cell each.
class SampleSimple_SceneController : public Component, public IRecyclableItemsScrollContentDataProvider {
 public:
  RecyclableItemsScrollContent* scrollContent = nullptr;
  std::string cell = "Prefabs/Cell";  // stored template of the item
  int number = 100;
  std::vector<std::string> data;

  void start() override;
  int DataCount() override { return static_cast<int>(data.size()); }
  float GetItemScale(int index) override;
  RectTransform* GetItem(int index, RectTransform* recyclableItem) override;

 private:
  float cellScale_ = 0;  // size delta y of the template, read once
};

// Size delta y of a template, read from one instance that is then destroyed.
float templateItemScale(Scene& scene, const std::string& templateName);

}  // namespace nocturo
