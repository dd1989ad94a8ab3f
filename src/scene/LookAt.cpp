#include "scene/LookAt.hpp"

#include "platform/SceneObject.hpp"

namespace nocturo {

void LookAt::lateUpdate() {
  if (!target) return;
  const Vector3 towards = target->position() - gameObject().position();
  // Standing on the target leaves the orientation as it is.
  if (towards.magnitude() < 1e-6f) return;
  gameObject().setRotation(Quaternion::lookRotation(towards));
}

}  // namespace nocturo
