#include "listview/SampleListScene.hpp"

#include "listview/Cell.hpp"
#include "listview/Cell2.hpp"
#include "listview/RecyclableItemsScrollContent.hpp"
#include "listview/SampleMultipleTypeCell_SceneController.hpp"
#include "listview/SampleSimple_SceneController.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

// An item anchored to the top edge of the content, full width, height units high.
RectTransform& topRow(SceneObject& o, float height) {
  auto& rect = o.addComponent<RectTransform>();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, height};
  return rect;
}

TextLabel& itemLabel(Scene& scene, SceneObject& item) {
  SceneObject& text = scene.create("Text", &item);
  auto& rect = text.addComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  auto& label = text.addComponent<TextLabel>();
  label.fontSize = 40;
  label.color = {0.1f, 0.1f, 0.1f, 1};
  return label;
}

void registerTemplates(Scene& scene) {
  scene.registerTemplate("Prefabs/Cell", [](Scene& s, SceneObject* parent) -> SceneObject& {
    SceneObject& o = s.create("Cell", parent);
    topRow(o, 100);
    o.addComponent<ImageControl>().color = {0.95f, 0.95f, 0.95f, 1};
    o.addComponent<Cell>().text = &itemLabel(s, o);
    return o;
  });
  scene.registerTemplate("Prefabs/Cell2", [](Scene& s, SceneObject* parent) -> SceneObject& {
    SceneObject& o = s.create("Cell2", parent);
    topRow(o, 160);
    o.addComponent<ImageControl>().color = {0.85f, 0.9f, 1, 1};
    o.addComponent<Button>();
    o.addComponent<Cell2>().textForCell2 = &itemLabel(s, o);
    return o;
  });
}

}  // namespace

SampleListScene composeSampleList(Engine& engine, SceneObject* parent, SampleList which) {
  Scene& scene = engine.scene();
  registerTemplates(scene);
  SampleListScene s;
  s.view = &scene.create("SampleList", parent);
  auto& viewRect = s.view->addComponent<RectTransform>();
  // Seven live items fill a view of up to five items: the first may lie two items above its
  // top before it is recycled (items 104 units with their gap).
  viewRect.sizeDelta = {600, 500};
  // A list has ends: a flick stops at the first and the last item.
  s.view->addComponent<ScrollRect>().movementType = ScrollRect::Movement::Clamped;

  SceneObject& content = scene.create("Content", s.view);
  topRow(content, 0);
  s.content = &content.addComponent<RecyclableItemsScrollContent>();
  s.content->spacing = 4;
  s.content->padding = {8, 0, 8, 0};
  s.content->direction = Direction::Vertical;

  s.provider = &scene.create("SampleController", parent);
  if (which == SampleList::Simple) {
    s.provider->addComponent<SampleSimple_SceneController>().scrollContent = s.content;
  } else {
    s.provider->addComponent<SampleMultipleTypeCell_SceneController>().scrollContent = s.content;
  }
  return s;
}

}  // namespace nocturo
