#include "ui/Picker.hpp"

#include "platform/Scene.hpp"
#include "platform/UiControls.hpp"
#include "ui/DateItem.hpp"
#include "ui/DateViewer.hpp"

namespace nocturo {

void Picker::onTriggerEnter2D(SceneObject& other) {
  auto* item = other.getComponent<DateItem>();
  auto* label = other.getComponent<TextLabel>();
  if (!item || !label) return;  // another picker's zone, not an item
  label->color = onColor;
  label->fontSize *= 50;
  inside_ = &other;
  sent_ = item->date;
  if (_dateViewer) _dateViewer->setTime(item->date);
}

void Picker::onTriggerExit2D(SceneObject& other) {
  auto* label = other.getComponent<TextLabel>();
  if (!other.getComponent<DateItem>() || !label) return;
  label->color = offColor;
  label->fontSize /= 50;
  if (&other == inside_) inside_ = nullptr;
}

// A fling of a whole wheel's length in one frame can bring a recycled, relabelled item back
// into the zone without it ever leaving: the viewer follows the item's new moment.
void Picker::update() {
  if (!inside_ || !stillInScene(inside_)) {
    inside_ = nullptr;
    return;
  }
  auto* item = inside_->getComponent<DateItem>();
  if (!item || item->date == sent_) return;
  sent_ = item->date;
  if (_dateViewer) _dateViewer->setTime(item->date);
}

// An item of another picker may go with its picker while inside this zone; its pointer is
// compared, never followed, until it is known to be alive.
bool Picker::stillInScene(const SceneObject* object) const {
  const Scene& scene = gameObject().scene();
  for (const auto& o : scene.objects())
    if (o.get() == object) return !scene.isDoomed(*o);
  return false;
}

}  // namespace nocturo
