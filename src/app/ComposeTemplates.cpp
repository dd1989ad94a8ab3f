#include "app/SceneComposition.hpp"
#include "platform/TriggerZones.hpp"
#include "platform/UiControls.hpp"
#include "ui/DateItem.hpp"
#include "ui/InfiniteScroll.hpp"
#include "ui/Picker.hpp"
#include "ui/SelfDestroy.hpp"
#include "ui/WheelLook.hpp"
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
  // Readable at rest: drawn three times over by the picker's scale, about 40 units.
  SceneObject& echo = parts.ui("Echo", &item, Layout::fill());
  auto& shown = echo.addComponent<TextLabel>();
  shown.fontSize = 14;
  shown.color = config.pickerOffColor;
  auto& copy = echo.addComponent<ItemEcho>();
  copy.item = &label;
  copy.restingSize = config.wheelItemFontSize;
  item.addComponent<TriggerZone2D>().size = {kPickerWidth, step / 2};
  return item;
}

// The picker: its root is the scroll view's viewport, three items tall over a "Done" strip,
// and the control that closes it: a drag spins the wheel, a tap takes the day or hour in the
// middle row. (A control outside the root would be clipped away by the scroll view.) "View"
// is the wheel, the scroll content, anchored on the middle row; "Picker" the zone across it,
// marked by a band and two rules.
SceneObject& picker(SceneParts& parts, SceneObject* parent, const SceneConfig& config) {
  const float step = config.wheelItemHeight, done = step * 0.6f, height = 3 * step + done;
  const Vector2 middle{0.5f, (done + 1.5f * step) / height};
  // Hung by its top edge where the viewer puts it, below the viewer's labels, which the
  // wheel changes as it turns.
  SceneObject& root = parts.ui("Picker", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {kPickerWidth, height}});
  root.addComponent<ImageControl>().color = {0.03f, 0.04f, 0.1f, 0.95f};
  root.addComponent<ScrollRect>();
  auto& closer = root.addComponent<SelfDestroy>();
  root.addComponent<Button>().onClick = [&closer] { closer.destroyMyself(); };

  SceneObject& view = parts.ui("View", &root, Layout::at(middle, {0, 0}, {kPickerWidth, step}));
  auto& wheel = view.addComponent<InfiniteScroll>();
  SceneObject& prototype = dateItem(parts, &view, config);
  prototype.setName("Prototype");
  wheel.itemPrototype = prototype.getComponent<RectTransform>();
  wheel.itemTemplate = kDateItemTemplate;
  wheel.instantateItemCount = config.wheelItems;
  wheel.direction = Direction::Vertical;
  root.addComponent<WheelStart>().wheel = &view;

  SceneObject& zone = parts.ui("Picker", &root, Layout::at(middle, {0, 0}, {kPickerWidth, step / 2}));
  parts.image("Band", &zone, Layout::centred({0, 0}, {kPickerWidth, step}), {1, 1, 1, 0.12f}).raycastTarget = false;
  for (float y : {step / 2, -step / 2})
    parts.image("Rule", &zone, Layout::centred({0, y}, {kPickerWidth, 1.5f}), config.pickerOnColor).raycastTarget = false;
  zone.addComponent<TriggerZone2D>().size = {kPickerWidth, step / 2};
  auto& pick = zone.addComponent<Picker>();
  pick.onColor = config.pickerOnColor;
  pick.offColor = config.pickerOffColor;

  // Over the wheel's lower end, opaque: what closes the picker, said in so many words.
  SceneObject& strip = parts.ui("Done", &root, Layout::at({0.5f, 0}, {0, done / 2}, {kPickerWidth, done}));
  strip.addComponent<ImageControl>().color = {0.12f, 0.14f, 0.22f, 1};
  strip.getComponent<ImageControl>()->raycastTarget = false;
  parts.label("Text", &strip, Layout::fill(), "Done", 16);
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
