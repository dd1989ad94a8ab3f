/*
 * Applies at most one turn per update: the drag is tried first and returns, then the keys.
 */
#include "scene/RotateSun.hpp"

#include "platform/Engine.hpp"
#include "scene/Turn.hpp"

namespace nocturo {

constexpr int kLeftButton = 0;

void RotateSun::update() {
  const Input& input = engine().input();
  if (input.getMouseButton(kLeftButton)) {
    mouseXAmount = -3 * input.getAxis("Mouse X");
    rotateSelf(gameObject(), {0, mouseXAmount, 0});
    return;
  }
  struct KeyTurn {
    const char* key;
    Vector3 degrees;
  };
  // The table order is the priority: with Delete and Home both held, the loop returns after Delete
  // and x stays untouched.
  static constexpr KeyTurn kTurns[] = {
      {"delete", {0, 0.2f, 0}}, {"page down", {0, -0.2f, 0}}, {"home", {0.2f, 0, 0}}, {"end", {-0.2f, 0, 0}}};
  for (const KeyTurn& t : kTurns) {
    if (!input.getKey(t.key)) continue;
    rotateSelf(gameObject(), t.degrees);
    return;
  }
}

}  // namespace nocturo
