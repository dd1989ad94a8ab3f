/*
 * Steps, wraps, then applies the angle: 0.1 minus 0.5 gives -0.4, which becomes 360.
 */
#include "scene/_SelfRotate.hpp"

#include "platform/SceneObject.hpp"

namespace nocturo {

void _SelfRotate::update() {
  ry -= sp;
  if (ry > 360) ry = 0;
  else if (ry < 0) ry = 360;
  gameObject().setRotation(Quaternion::euler(270, ry, 0));
}

}  // namespace nocturo
