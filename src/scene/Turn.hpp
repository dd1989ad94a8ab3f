#pragma once
#include "core/Quaternion.hpp"
#include "platform/SceneObject.hpp"

namespace nocturo {

// The turns and moves the motion components are written in: Euler angles in degrees about
// the object's own axes or the world's, moves along the object's own axes.

// Turns about the object's own x, y, z axes (the angles applied z, x, y, as everywhere).
inline void rotateSelf(SceneObject& object, const Vector3& degrees) {
  object.localRotation = (object.localRotation * Quaternion::euler(degrees)).normalized();
}

// Turns about the world's axes, whatever the object's own orientation.
inline void rotateWorld(SceneObject& object, const Vector3& degrees) {
  object.setRotation((Quaternion::euler(degrees) * object.rotation()).normalized());
}

// Moves along the object's own axes, in world units (its scale does not stretch the step).
inline void translateSelf(SceneObject& object, const Vector3& step) {
  object.setPosition(object.position() + object.rotation() * step);
}

// Turns the object about a world axis through a world point: its position swings round the
// point and its orientation turns with it.
inline void rotateAround(SceneObject& object, const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::angleAxis(degrees, axis);
  object.setPosition(point + turn * (object.position() - point));
  object.setRotation((turn * object.rotation()).normalized());
}

}  // namespace nocturo
