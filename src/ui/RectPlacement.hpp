#pragma once
#include "platform/SceneObject.hpp"
#include "platform/Vector.hpp"

namespace nocturo {

// UI elements carry their offset twice: in the rect transform's anchoredPosition, which the
// layout reads, and in the transform's localPosition (x, y), which tweens move and 2D trigger
// zones test. Code that places a UI element sets both, so every reader sees one position.
void setAnchoredPosition(SceneObject& object, Vector2 position);
// The rect transform's anchored position; the transform's (x, y) when there is none.
Vector2 anchoredPosition(const SceneObject& object);
// Brings the transform in line with an anchored position that something else (a scroll view)
// has moved.
void followAnchoredPosition(SceneObject& object);
// The unscaled size of the element's rectangle in canvas units: its size delta plus, where its
// anchors are apart, that share of its parent's size, up to the canvas's reference resolution.
Vector2 rectSize(const SceneObject& object);

}  // namespace nocturo
