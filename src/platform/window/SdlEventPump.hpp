#pragma once
#include "core/Vector.hpp"
#include "platform/PointerTouches.hpp"

union SDL_Event;

namespace nocturo {

class GlWindow;
class Input;

// Turns SDL's events into the engine's input events.
//
// - The mouse is mouse button 0 (left), 1 (right), 2 (middle) and, while the left button is
//   down, the first touch (finger 0: Began, Moved, Ended), so swipes work by dragging.
// - Touch-screen fingers are touches 1, 2, … in the order they went down (PointerTouches).
// - Keys by name (KeyNames.hpp); the desktop's auto-repeat of a held key goes on as repeats:
//   not a new press, but a keystroke for a text field (a held Backspace deletes on).
// - Text from SDL's text input: committed UTF-8 only, after any input method has composed
//   it; the composition in progress is not text yet.
// - Positions in screen pixels of the drawable, origin bottom-left, y up (SDL's are window
//   points from the top-left).
class SdlEventPump {
 public:
  explicit SdlEventPump(const GlWindow& window);
  // Moves every pending event into input and sets the screen size. False once the user has
  // asked to close the window (and on every later call).
  bool pump(Input& input);
  // One event, for the pump and for tests that make their own.
  void handle(const SDL_Event& event, Input& input);

 private:
  void measure();
  Vector2 fromWindowPoints(float x, float y) const;
  Vector2 fromNormalized(float x, float y) const;
  void handleFinger(const SDL_Event& event, Input& input);

  const GlWindow& window_;
  float scaleX_ = 1, scaleY_ = 1;
  int drawableWidth_ = 1, drawableHeight_ = 1;
  PointerTouches pointers_;
  bool closed_ = false;
};

}  // namespace nocturo
