#include "app/SceneComposition.hpp"
#include "platform/TriggerZones.hpp"
#include "platform/UiControls.hpp"
#include "ui/DateItem.hpp"
#include "ui/InfiniteScroll.hpp"
#include "ui/Picker.hpp"
#include "ui/SelfDestroy.hpp"
#include "ui/_CityName.hpp"

namespace nocturo {
namespace {

constexpr float kEntryHeight = 110;  // as the fixed entries of the location page
// In picker units: the viewer draws a picker three times its template size.
constexpr float kPickerWidth = 300;

SceneObject& cityEntry(SceneParts& parts, SceneObject* parent, bool pickable) {
  SceneObject& entry = parts.ui(pickable ? "cityname" : "no_city", parent, Layout::rowFromTop(0, kEntryHeight, 0));
  parts.image("Background", &entry, Layout::fill(), {1, 1, 1, pickable ? 0.08f : 0.03f});
  if (pickable) {
    auto& city = entry.addComponent<_CityName>();
    entry.addComponent<Button>().onClick = [&city] { city.Click(); };
  }
  parts.label("Text", &entry, Layout::fill(24), "", 40, TextAlign::MiddleLeft);
  return entry;
}

// One wheel item, as tall as a step; its collider is half a step tall, as the zone is, so
// that exactly one item overlaps the zone wherever the wheel stops.
SceneObject& dateItem(SceneParts& parts, SceneObject* parent, const SceneConfig& config) {
  const float step = config.wheelItemHeight;
  SceneObject& item = parts.ui("DateItem", parent, Layout::centred({0, 0}, {kPickerWidth, step}));
  auto& label = item.addComponent<TextLabel>();
  label.fontSize = config.wheelItemFontSize;
  label.color = config.pickerOffColor;
  item.addComponent<DateItem>();
  item.addComponent<TriggerZone2D>().size = {kPickerWidth, step / 2};
  return item;
}

// The picker: its root is the scroll view's viewport, one item tall, and the control that
// closes it: a drag spins the wheel, a tap takes the day or hour in the zone. (A control
// outside the root would be clipped away by the scroll view.) "View" is the wheel, the
// scroll content; "Picker" the zone across its middle.
SceneObject& picker(SceneParts& parts, SceneObject* parent, const SceneConfig& config) {
  const float step = config.wheelItemHeight;
  SceneObject& root = parts.ui("Picker", parent, Layout::centred({0, 0}, {kPickerWidth, step}));
  root.addComponent<ImageControl>().color = {0.03f, 0.04f, 0.1f, 0.95f};
  root.addComponent<ScrollRect>();
  auto& closer = root.addComponent<SelfDestroy>();
  root.addComponent<Button>().onClick = [&closer] { closer.destroyMyself(); };

  SceneObject& view = parts.ui("View", &root, Layout::centred({0, 0}, {kPickerWidth, step}));
  auto& wheel = view.addComponent<InfiniteScroll>();
  SceneObject& prototype = dateItem(parts, &view, config);
  prototype.setName("Prototype");
  wheel.itemPrototype = prototype.getComponent<RectTransform>();
  wheel.itemTemplate = kDateItemTemplate;
  wheel.instantateItemCount = config.wheelItems;
  wheel.direction = Direction::Vertical;

  SceneObject& zone = parts.ui("Picker", &root, Layout::centred({0, 0}, {kPickerWidth, step / 2}));
  parts.image("Band", &zone, Layout::fill(), {1, 1, 1, 0.1f});
  zone.addComponent<TriggerZone2D>().size = {kPickerWidth, step / 2};
  auto& pick = zone.addComponent<Picker>();
  pick.onColor = config.pickerOnColor;
  pick.offColor = config.pickerOffColor;

  return root;
}

}  // namespace

void registerTemplates(Scene& scene, const SceneConfig& config) {
  scene.registerTemplate("Prefabs/cityname", [](Scene& sc, SceneObject* parent) -> SceneObject& {
    SceneParts parts(sc);
    return cityEntry(parts, parent, true);
  });
  scene.registerTemplate("Prefabs/no_city", [](Scene& sc, SceneObject* parent) -> SceneObject& {
    SceneParts parts(sc);
    return cityEntry(parts, parent, false);
  });
  scene.registerTemplate(kDateItemTemplate, [config](Scene& sc, SceneObject* parent) -> SceneObject& {
    SceneParts parts(sc);
    return dateItem(parts, parent, config);
  });
  scene.registerTemplate(kPickerTemplate, [config](Scene& sc, SceneObject* parent) -> SceneObject& {
    SceneParts parts(sc);
    return picker(parts, parent, config);
  });
}

}  // namespace nocturo
