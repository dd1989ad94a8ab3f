/*
 * Converts pointer motion into degrees, two per axis unit with x negated: a horizontal motion of 3
 * turns by -6 about y.
 */
#include "scene/RotateEarth.hpp"

#include "platform/Engine.hpp"
#include "scene/Turn.hpp"

namespace nocturo {

constexpr int kRightButton = 1;

void RotateEarth::update() {
  const Input& input = engine().input();
  if (!input.getMouseButton(kRightButton)) return;
  mouseXAmount = -2 * input.getAxis("Mouse X");
  mouseYAmount = 2 * input.getAxis("Mouse Y");
  rotateWorld(gameObject(), {mouseYAmount, mouseXAmount, 0});
}

}  // namespace nocturo
