#include "platform/Pointer.hpp"

#include <optional>

#include "platform/Input.hpp"

namespace nocturo {

void Pointer::update(const Input& input) {
  const Vector2 previous = position;
  const bool wasDown = down;
  pressed = released = canceled = false;
  bool began = false, ended = false;
  std::optional<Vector2> pressAt;  // a touch's own record of where it began
  if (!input.touches().empty()) {
    const Touch& t = input.touches().front();
    position = t.position;
    began = t.phase == TouchPhase::Began;
    ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    canceled = t.phase == TouchPhase::Canceled;
    // A touch that began and ended between two frames is only ever seen ended.
    if (ended && !wasDown) began = true;
    pressAt = input.touchBeganThisFrameAt(t.fingerId);
  } else {
    const Vector3 mouse = input.mousePosition();
    position = {mouse.x, mouse.y};
    began = input.getMouseButtonDown(0);
    ended = input.getMouseButtonUp(0) || (wasDown && !input.getMouseButton(0));
  }
  if (began) {
    pressed = true;
    pressPosition = pressAt.value_or(position);
  }
  released = ended && (wasDown || began);
  down = (wasDown || began) && !ended;
  delta = began ? Vector2{} : Vector2{position.x - previous.x, position.y - previous.y};
}

}  // namespace nocturo
