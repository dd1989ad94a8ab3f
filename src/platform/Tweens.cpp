#include "platform/Tweens.hpp"

#include <algorithm>
#include <utility>

#include "platform/SceneObject.hpp"

namespace nocturo {

void Tweens::moveLocal(SceneObject& object, Vector3 target, float seconds, Ease ease) {
  add({&object, Property::LocalPosition, object.localPosition, target, {}, {}, seconds, 0, ease});
}

void Tweens::move(SceneObject& object, Vector3 target, float seconds, Ease ease) {
  add({&object, Property::Position, object.position(), target, {}, {}, seconds, 0, ease});
}

void Tweens::rotateLocal(SceneObject& object, Vector3 euler, float seconds, Ease ease) {
  add({&object, Property::LocalRotation, {}, {}, object.localRotation, Quaternion::euler(euler),
       seconds, 0, ease});
}

void Tweens::rotate(SceneObject& object, Vector3 euler, float seconds, Ease ease) {
  add({&object, Property::Rotation, {}, {}, object.rotation(), Quaternion::euler(euler), seconds,
       0, ease});
}

void Tweens::add(Tween tween) {
  // Local and world variants count as different properties, so both can run on one object; the one
  // added later is then written last.
  std::erase_if(tweens_, [&](const Tween& t) {
    return t.object == tween.object && t.property == tween.property;
  });
  tweens_.push_back(tween);
}

void Tweens::apply(const Tween& t, float eased) {
  switch (t.property) {
    case Property::LocalPosition: t.object->localPosition = lerp(t.fromPosition, t.toPosition, eased); break;
    case Property::Position: t.object->setPosition(lerp(t.fromPosition, t.toPosition, eased)); break;
    case Property::LocalRotation: t.object->localRotation = slerp(t.fromRotation, t.toRotation, eased); break;
    case Property::Rotation: t.object->setRotation(slerp(t.fromRotation, t.toRotation, eased)); break;
  }
}

// The last step lands on the target exactly, whatever the interpolation's rounding.
void Tweens::finish(const Tween& t) {
  switch (t.property) {
    case Property::LocalPosition: t.object->localPosition = t.toPosition; break;
    case Property::Position: t.object->setPosition(t.toPosition); break;
    case Property::LocalRotation: t.object->localRotation = t.toRotation; break;
    case Property::Rotation: t.object->setRotation(t.toRotation); break;
  }
}

void Tweens::advance(float deltaSeconds) {
  for (Tween& t : tweens_) {
    t.elapsed += deltaSeconds;
    // A duration of zero or less never reaches the division and counts as complete. Otherwise 0.5
    // s into a 2 s tween gives 0.25, which the ease then bends.
    float progress = t.seconds > 0 ? std::min(t.elapsed / t.seconds, 1.0f) : 1.0f;
    if (progress >= 1.0f) finish(t);
    else apply(t, applyEase(t.ease, progress));
  }
  // Removal waits until the loop is over, because erasing inside it would invalidate the
  // iteration.
  std::erase_if(tweens_, [](const Tween& t) { return t.seconds <= 0 || t.elapsed >= t.seconds; });
}

void Tweens::finishAll() {
  for (const Tween& t : std::exchange(tweens_, {})) finish(t);
}

void Tweens::cancelFor(const SceneObject* object) {
  std::erase_if(tweens_, [object](const Tween& t) { return t.object == object; });
}

bool Tweens::running(const SceneObject& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.object == &object; });
}

}  // namespace nocturo
