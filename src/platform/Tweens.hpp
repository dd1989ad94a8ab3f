#pragma once
#include <vector>

#include "platform/Ease.hpp"
#include "core/Quaternion.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class SceneObject;

// Moves and rotations of scene objects over time. One tween per object and property: a new
// one replaces the running one and starts from the value the object has now.
class Tweens {
 public:
  enum class Property { LocalPosition, Position, LocalRotation, Rotation };
  static constexpr Ease defaultEase = Ease::OutExpo;

  void moveLocal(SceneObject& object, Vector3 target, float seconds, Ease ease = defaultEase);
  void move(SceneObject& object, Vector3 target, float seconds, Ease ease = defaultEase);
  // Targets are Euler angles in degrees; the turn takes the shorter way.
  void rotateLocal(SceneObject& object, Vector3 euler, float seconds, Ease ease = defaultEase);
  void rotate(SceneObject& object, Vector3 euler, float seconds, Ease ease = defaultEase);

  void advance(float deltaSeconds);
  // Puts every running tween at its end at once, as if its time had passed: for a run that
  // wants where things come to rest, not the way there.
  void finishAll();
  void cancelFor(const SceneObject* object);
  bool running(const SceneObject& object) const;
  size_t count() const { return tweens_.size(); }

 private:
  struct Tween {
    SceneObject* object;
    Property property;
    Vector3 fromPosition, toPosition;
    Quaternion fromRotation, toRotation;
    float seconds;
    float elapsed;
    Ease ease;
  };
  void add(Tween tween);
  static void apply(const Tween& tween, float eased);
  static void finish(const Tween& tween);

  std::vector<Tween> tweens_;
};

}  // namespace nocturo
