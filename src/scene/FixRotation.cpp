/*
 * Rewrites the world rotation from the parent's on each update; an object without a parent keeps
 * its own.
 */
#include "scene/FixRotation.hpp"

#include "platform/SceneObject.hpp"

namespace nocturo {

void FixRotation::update() {
  const SceneObject* parent = gameObject().parent();
  if (!parent) return;
  const float q = parent->rotation().y;
  gameObject().setRotation(Quaternion::euler(90, -90 - q, 0));
}

}  // namespace nocturo
