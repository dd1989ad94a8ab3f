#include "listview/Cell2.hpp"

#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

void Cell2::start() {
  auto* button = gameObject().getComponent<Button>();
  if (!button) return;
  // Added to whatever the button already does, as a further listener.
  button->onClick = [previous = std::move(button->onClick), this] {
    if (previous) previous();
    OnClick();
  };
}

void Cell2::OnClick() {
  if (textForCell2) textForCell2->text = "クリックしたよー";
}

}  // namespace nocturo
