#pragma once
#include <vector>

#include "platform/DrawList.hpp"

namespace nocturo {

class Canvas;
class RectTransform;
class Scene;
class SceneObject;

// One laid-out UI element, in draw order.
struct UiElement {
  SceneObject* object = nullptr;
  RectTransform* rect = nullptr;  // none for a canvas without one
  Canvas* canvas = nullptr;       // the root canvas of its tree
  ScreenRect bounds;              // on screen, pixels (the RectTransform's screenRect)
  ScreenRect clip;                // what scroll views above it leave visible
  float rotationDegrees = 0;      // own and UI ancestors' turns about z, counter-clockwise
  float unitScale = 1;            // screen pixels per layout unit inside it (font sizes, zones)
  float layoutScale = 1;          // screen pixels per unit of its own position and size
};

// Lays out the RectTransforms under every active root Canvas and writes their screenRect
// (and each canvas's scaleFactor). Layout units are pixels of the canvas's reference
// resolution; the canvas covers the screen and scales by its reference resolution:
// scaleFactor = 2^lerp(log2(screen w / ref w), log2(screen h / ref h), matchWidthOrHeight).
//
// An element's pivot sits at its anchor point plus anchoredPosition plus the object's local
// position (x, y): tweens and widgets that move an object by its transform move it on screen
// too. Its local scale (x, y) scales it about its pivot and scales its children's units.
// Objects without a RectTransform pass their parent's rectangle on to their children.
//
// Canvases draw in increasing sortingOrder (then creation order); inside a canvas, parents
// draw before their children and siblings in order. A ScrollRect clips what lies below it.
// Rotation is drawn but not laid out: rectangles (and hits) stay axis-aligned.
std::vector<UiElement> layoutUi(const Scene& scene, int screenWidth, int screenHeight);

// Pixels per layout unit of a canvas on a screen of this size.
float canvasScaleFactor(const Canvas& canvas, int screenWidth, int screenHeight);

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b);

}  // namespace nocturo
