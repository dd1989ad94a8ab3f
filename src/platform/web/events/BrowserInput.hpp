#pragma once
#include "core/Vector.hpp"
#include "platform/PointerTouches.hpp"
#include "platform/web/events/BrowserEvents.hpp"

namespace nocturo {

class Input;

// Turns the browser's events into the engine's input events, as the window's SDL pump does:
// - Touches first: a phone's fingers are touches 1, 2, … (PointerTouches); the page cancels
//   the mouse events a browser would make up from them, so a tap counts once.
// - The mouse: buttons 0 (primary), 1 (secondary), 2 (middle), the engine's order, and the
//   primary button as touch 0 while held.
// - The wheel in lines, positive away from the user: a notch is one line, as on the desktop
//   (browsers report 100 CSS pixels or 3 lines a notch).
// - Keys by name (DomKeys.hpp), held keys repeating as repeats; the text of a key press, or
//   text the page committed, as typed text.
// - Positions in pixels of the canvas's drawing buffer, origin bottom-left, y up: CSS pixels
//   scaled by the buffer's size over the layout's (the device pixel ratio), the top row of
//   CSS pixel 0 landing on the buffer's row H − 1.
class BrowserInput {
 public:
  void setCanvas(const CanvasGeometry& canvas) { canvas_ = canvas; }
  const CanvasGeometry& canvas() const { return canvas_; }
  void apply(const BrowserEvent& event, Input& input);
  Vector2 toScreen(double cssX, double cssY) const;

  // One notch of a wheel as browsers report it, in each WheelEvent.deltaMode.
  static constexpr double kNotchPixels = 100, kNotchLines = 3, kNotchPages = 1;
  static float wheelLines(const BrowserWheel& wheel);

 private:
  void take(const BrowserMouse& e, Input& input);
  void take(const BrowserTouch& e, Input& input);
  void take(const BrowserWheel& e, Input& input);
  void take(const BrowserKey& e, Input& input);
  void take(const BrowserText& e, Input& input);

  CanvasGeometry canvas_;
  PointerTouches pointers_;
};

}  // namespace nocturo
