#pragma once
#include "platform/DrawList.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class ScrollRect;

// How a scroll view moves its content: by a drag or the wheel, and on its own after a drag
// (inertia). Positions and velocities are in the content's layout units; `view` is the scroll
// view's rectangle and `contentRect` the content's, both as laid out in the last frame, in
// pixels, with `pixelsPerUnit` of the content's position. Each move shifts contentRect along,
// so several moves in one frame clamp against where the content already is.
struct ScrollGeometry {
  ScreenRect view;
  ScreenRect contentRect;
  float pixelsPerUnit = 1;
};

// Moves the content by `units` along the axes the view scrolls on (and within the view when
// clamped); tells onValueChanged when it moved. Returns the motion applied.
Vector2 scrollContent(ScrollRect& scroll, Vector2 units, ScrollGeometry& geometry);
// One frame of a drag that moved the content by `applied`: the velocity follows the drag's.
void trackDragVelocity(ScrollRect& scroll, Vector2 applied, float deltaSeconds);
// One frame after a drag: the content glides on, its speed falling to decelerationRate of
// itself per second; a speed below one unit per second stops.
void glide(ScrollRect& scroll, ScrollGeometry& geometry, float deltaSeconds);

}  // namespace nocturo
