#include "platform/UiSystem.hpp"

#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/Backend.hpp"
#include "platform/Input.hpp"
#include "platform/InputFieldLayout.hpp"
#include "platform/Scene.hpp"
#include "platform/TextEdit.hpp"
#include "platform/TextEntry.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

// Clearing raycastTarget withdraws only the picture: an object with a button, scroll view or field
// still catches pointers.
bool catchesPointers(const SceneObject& o) {
  if (auto* image = o.getComponent<ImageControl>(); image && image->raycastTarget) return true;
  if (auto* raw = o.getComponent<RawImage>(); raw && raw->raycastTarget) return true;
  return o.getComponent<Button>() || o.getComponent<ScrollRect>() || o.getComponent<InputField>();
}

int pixelSize(const TextLabel& label, float unitScale) {
  return static_cast<int>(std::lround(static_cast<float>(label.fontSize) * unitScale));
}

void measure(TextLabel& label, float unitScale, const TextMetrics& metrics) {
  const TextExtent e = metrics.measure(label.text, pixelSize(label, unitScale));
  label.preferredSize = unitScale > 0 ? Vector2{e.width / unitScale, e.height / unitScale} : Vector2{};
}

float distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void UiSystem::layout(const Scene& scene, int screenWidth, int screenHeight, const TextMetrics& metrics) {
  elements_ = layoutUi(scene, screenWidth, screenHeight);
  metrics_ = &metrics;
  index_.clear();
  for (size_t i = 0; i < elements_.size(); ++i) {
    const UiElement& e = elements_[i];
    index_[e.object] = i;
    auto* label = e.object->getComponent<TextLabel>();
    if (!label) continue;
    auto* field = e.object->getComponent<InputField>();
    if (field) {
      normalizeCaret(*field);
      label->text = field->text.empty() ? field->placeholder : field->text;
    }
    measure(*label, e.unitScale, metrics);
    if (field) layoutInputField(*field, e.bounds, pixelSize(*label, e.unitScale), caretOn(), metrics);
  }
}

const UiElement* UiSystem::find(const SceneObject* object) const {
  auto it = index_.find(object);
  return it == index_.end() ? nullptr : &elements_[it->second];
}

UiHit UiSystem::hitTest(Vector2 p) const {
  // Backwards through the draw order, so the topmost catcher is met first and ends the search even
  // if no control owns it.
  for (auto e = elements_.rbegin(); e != elements_.rend(); ++e) {
    if (!e->bounds.contains(p) || !e->clip.contains(p) || !catchesPointers(*e->object)) continue;
    UiHit hit{e->object};
    const SceneObject* root = &e->canvas->gameObject();
    for (SceneObject* o = e->object; o; o = o == root ? nullptr : o->parent()) {
      // The nearest button or field shuts out those above it, and a button wins over a field on
      // the same object. The scroll view is sought separately, so a press on a button in a list
      // finds both.
      if (!hit.button && !hit.field) {
        hit.button = o->getComponent<Button>();
        if (!hit.button) hit.field = o->getComponent<InputField>();
      }
      if (!hit.scroll) hit.scroll = o->getComponent<ScrollRect>();
    }
    return hit;
  }
  return {};
}

// Made on first request and then shared by drag, wheel and glide for the rest of the frame. Null
// when the view or its content was not laid out or has no positive scale.
ScrollGeometry* UiSystem::geometry(ScrollRect& scroll) {
  if (auto it = geometry_.find(&scroll); it != geometry_.end()) return &it->second;
  const UiElement* view = find(&scroll.gameObject());
  const UiElement* content = find(scroll.content);
  if (!view || !content || !(content->layoutScale > 0)) return nullptr;
  return &(geometry_[&scroll] = {view->bounds, content->bounds, content->layoutScale});
}

bool UiSystem::caretOn() const { return std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2; }

double UiSystem::secondsToCaretBlink() const {
  if (!focused_) return std::numeric_limits<double>::infinity();
  const double into = std::fmod(blink_, kBlinkPeriod / 2);
  return kBlinkPeriod / 2 - into;
}

void UiSystem::handleInput(Input& input, float dt, Clipboard& clipboard) {
  geometry_.clear();
  pointer_.update(input);
  followFocus();
  if (pointer_.pressed) press();
  drag(dt);
  if (pointer_.released) release();
  wheel(input);
  gliding_ = false;
  for (const UiElement& e : elements_)
    if (auto* scroll = e.object->getComponent<ScrollRect>(); scroll && !scroll->dragging)
      if (ScrollGeometry* g = geometry(*scroll)) {
        // Content that shrank or grew since it was scrolled (a list refilled) goes back
        // within the view's bounds, rather than leaving its first entries out of sight.
        if (scroll->movementType == ScrollRect::Movement::Clamped) scrollContent(*scroll, {}, *g);
        glide(*scroll, *g, dt);
        gliding_ = gliding_ || scroll->velocity.x != 0 || scroll->velocity.y != 0;
      }
  blink_ += dt;
  if (!focused_) return;
  input.takeKeyboard(true);
  if (!input.keystrokes().empty()) blink_ = 0;
  if (typeInto(*focused_, input, clipboard)) focused_ = nullptr;
}

void UiSystem::focus(InputField& field, Vector2 tappedAt) {
  if (focused_ && focused_ != &field) endEdit(*focused_);
  focused_ = &field;
  field.focused = true;
  blink_ = 0;
  if (field.look.clear.contains(tappedAt)) {
    const bool changed = !field.text.empty();
    field.text.clear();
    field.notice.clear();
    field.caret = field.selectionAnchor = 0;
    if (changed && field.onValueChanged) field.onValueChanged(field.text);
    return;
  }
  if (!metrics_) return;
  field.caret = field.selectionAnchor = caretAtX(field, tappedAt.x, *metrics_);
}

void UiSystem::followFocus() {
  // Code may focus or unfocus a field itself; one field has the focus at a time.
  if (focused_ && (!focused_->focused || !find(&focused_->gameObject()))) {
    endEdit(*focused_);
    focused_ = nullptr;
  }
  for (const UiElement& e : elements_)
    if (auto* field = e.object->getComponent<InputField>(); field && field->focused && field != focused_) {
      if (focused_) endEdit(*focused_);
      focused_ = field;
      blink_ = 0;
    }
}

void UiSystem::press() {
  const UiHit hit = hitTest(pointer_.position);
  if (focused_ && hit.field != focused_) {
    endEdit(*focused_);
    focused_ = nullptr;
  }
  gesture_ = {hit.button, hit.field, hit.scroll, false};
  if (hit.scroll) hit.scroll->velocity = {};  // a finger on a gliding list stops it
}

void UiSystem::drag(float dt) {
  ScrollRect* scroll = gesture_.scroll;
  // The frame of the release is let through too, so its movement still counts; this is why drag
  // runs before release.
  if (!scroll || !(pointer_.down || pointer_.released)) return;
  if (!gesture_.dragging) {
    if (distance(pointer_.position, pointer_.pressPosition) <= kDragThreshold) return;
    // The drag starts here, from where the pointer is now: the threshold does not jump.
    gesture_.dragging = true;
    // With the button and field dropped, letting go can no longer count as a tap.
    gesture_.button = nullptr;
    gesture_.field = nullptr;
    scroll->dragging = true;
    return;
  }
  ScrollGeometry* g = geometry(*scroll);
  if (!g) return;
  // Pixels to layout units: 30 pixels at 1.5 pixels per unit move the content by 20.
  const Vector2 units{pointer_.delta.x / g->pixelsPerUnit, pointer_.delta.y / g->pixelsPerUnit};
  trackDragVelocity(*scroll, scrollContent(*scroll, units, *g), dt);
}

void UiSystem::release() {
  Gesture done = gesture_;
  gesture_ = {};
  if (done.dragging) {
    done.scroll->dragging = false;
    return;
  }
  if (pointer_.canceled) return;
  const UiHit hit = hitTest(pointer_.position);
  if (done.field && hit.field == done.field) {
    focus(*done.field, pointer_.position);
  }
  if (done.button && hit.button == done.button) done.button->click();
}

void UiSystem::wheel(const Input& input) {
  const float lines = input.mouseWheelLines();
  if (lines == 0) return;
  const Vector3 mouse = input.mousePosition();
  ScrollRect* scroll = hitTest({mouse.x, mouse.y}).scroll;
  ScrollGeometry* g = scroll ? geometry(*scroll) : nullptr;
  if (!g) return;
  // Away from the user shows what lies above (or to the left): the content moves down.
  const float units = -lines * scroll->scrollSensitivity;
  // The wheel moves sideways only in views that scroll horizontally and not vertically.
  const bool sideways = scroll->horizontal && !scroll->vertical;
  scrollContent(*scroll, sideways ? Vector2{units, 0} : Vector2{0, units}, *g);
}

void UiSystem::forget(const std::vector<SceneObject*>& objects) {
  if (objects.empty()) return;
  const std::unordered_set<const SceneObject*> gone(objects.begin(), objects.end());
  auto owned = [&gone](const Component* c) { return c && gone.contains(&c->gameObject()); };
  if (owned(gesture_.button)) gesture_.button = nullptr;
  if (owned(gesture_.field)) gesture_.field = nullptr;
  // Without its scroll view the whole gesture is void, button and field included.
  if (owned(gesture_.scroll)) gesture_ = {};
  // Dropped without endEdit, so no edit handler runs for an object on its way out.
  if (owned(focused_)) focused_ = nullptr;
  std::erase_if(elements_, [&gone](const UiElement& e) { return gone.contains(e.object); });
  for (const UiElement& e : elements_)
    if (auto* scroll = e.object->getComponent<ScrollRect>(); scroll && gone.contains(scroll->content))
      scroll->content = nullptr;
  // Erasing shifted the positions of the remaining elements, so the index has to be rebuilt from
  // scratch.
  index_.clear();
  for (size_t i = 0; i < elements_.size(); ++i) index_[elements_[i].object] = i;
  geometry_.clear();
}

}  // namespace nocturo
