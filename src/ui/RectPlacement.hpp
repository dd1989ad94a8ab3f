#pragma once
#include "platform/SceneObject.hpp"
#include "core/Vector.hpp"

namespace nocturo {

// A UI element is drawn at its anchor point plus its rect transform's anchoredPosition plus
// its transform's localPosition (x, y). Layout and scroll views work in the first; tweens and
// the widgets that move their own object work in the second.
void setAnchoredPosition(SceneObject& object, Vector2 position);
Vector2 anchoredPosition(const SceneObject& object);
// The unscaled size of the element's rectangle in canvas units: its size delta plus, where its
// anchors are apart, that share of its parent's size, up to the canvas's reference resolution.
Vector2 rectSize(const SceneObject& object);

}  // namespace nocturo
