/*
 * Turns the wheel axis and two held keys into moves along the object's own z axis; wheel and keys
 * add up, so wheel up with Space moves 102 units.
 */
#include "scene/CameraZoom.hpp"

#include "platform/Engine.hpp"
#include "scene/Turn.hpp"

namespace nocturo {

void CameraZoom::update() {
  const Input& input = engine().input();
  const float wheel = input.getAxis("Mouse ScrollWheel");
  if (wheel > 0) translateSelf(gameObject(), {0, 0, 100});
  else if (wheel < 0) translateSelf(gameObject(), {0, 0, -100});
  if (input.getKey("space")) translateSelf(gameObject(), {0, 0, 2});
  if (input.getKey("c")) translateSelf(gameObject(), {0, 0, -2});
}

}  // namespace nocturo
