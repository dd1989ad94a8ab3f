/*
 * Feeds a recycling scroll list with numbered text cells. start measures the template and fills
 * data before it calls Initialize, so the list can ask for the count, scales and items from then
 * on. GetItem reuses the item it is handed or makes one from the template.
 */
#include "listview/SampleSimple_SceneController.hpp"

#include "listview/Cell.hpp"
#include "listview/RecyclableItemsScrollContent.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

float templateItemScale(Scene& scene, const std::string& templateName) {
  SceneObject* probe = scene.instantiate(templateName);
  if (!probe) return 0;
  auto* rect = probe->getComponent<RectTransform>();
  const float scale = rect ? rect->sizeDelta.y : 0;
  // Hidden first, so the probe does not show even if its destruction takes effect later.
  probe->setActive(false);
  scene.destroy(*probe);
  return scale;
}

void SampleSimple_SceneController::start() {
  cellScale_ = templateItemScale(engine().scene(), cell);
  data.clear();
  for (int i = 1; i <= number; ++i) data.push_back(std::to_string(i));
  if (scrollContent) scrollContent->Initialize(this);
}

float SampleSimple_SceneController::GetItemScale(int) { return cellScale_; }

RectTransform* SampleSimple_SceneController::GetItem(int index, RectTransform* recyclableItem) {
  RectTransform* item = recyclableItem;
  if (!item) {
    SceneObject* made = engine().scene().instantiate(cell);
    if (!made) return nullptr;
    item = made->getComponent<RectTransform>();
    if (!item) return nullptr;
  }
  // A reused item still carries the text of its former index, so both paths write it.
  if (auto* c = item->gameObject().getComponent<Cell>(); c && c->text) c->text->text = data[static_cast<size_t>(index)];
  return item;
}

}  // namespace nocturo
