/*
 * Writes a message to its own object's label; without one, nothing happens.
 */
#include "ui/_State.hpp"

#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

void _State::setText(const std::string& msg) {
  if (auto* label = gameObject().getComponent<TextLabel>()) label->text = msg;
}

}  // namespace nocturo
