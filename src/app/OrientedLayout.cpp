#include "app/OrientedLayout.hpp"

#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

void OrientedLayout::apply() {
  auto* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const Input& input = engine().input();
  place(*rect, input.screenWidth() > input.screenHeight() ? landscape : portrait);
}

}  // namespace nocturo
