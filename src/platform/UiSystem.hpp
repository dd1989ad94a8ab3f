#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Pointer.hpp"
#include "platform/ScrollMotion.hpp"
#include "platform/UiLayout.hpp"

namespace nocturo {

class Button;
class Clipboard;
class Input;
class InputField;
class Scene;
class SceneObject;
class ScrollRect;
class TextMetrics;

// What a pointer at a point would reach: the topmost element that catches pointers there (an
// image, a raw image, a button, a scroll view or a text field), and the controls it belongs
// to — the nearest button or text field and the nearest scroll view at or above it.
struct UiHit {
  SceneObject* object = nullptr;
  Button* button = nullptr;
  InputField* field = nullptr;
  ScrollRect* scroll = nullptr;
};

// The UI system every back end shares. Lays out the canvases when the frame is drawn, and at
// the start of the next frame routes the pointer (mouse button 0 or the first touch) against
// what was drawn: a tap (press and release over the same control) clicks a button or focuses a
// text field; a press that moves more than kDragThreshold pixels drags the scroll view under
// it instead, which then glides on (inertia); the wheel scrolls the view under the mouse; typed
// text goes to the focused field, which then has the keyboard (Input::takeKeyboard) for the
// frame; its caret blinks. 2D trigger zones are not pointer targets: they lie across
// the views they watch (a date picker's zone over its wheel) and must not take their drags.
class UiSystem {
 public:
  static constexpr float kDragThreshold = 10;  // pixels
  // A caret shows for the first half of each period and hides for the second; it starts
  // shown, and again after every keystroke, so it never hides while the user types.
  static constexpr double kBlinkPeriod = 1.06;  // seconds, as GTK's and Windows' carets

  // Lays out every canvas, measures the labels' text and shows the fields' text.
  void layout(const Scene& scene, int screenWidth, int screenHeight, const TextMetrics& metrics);
  // Routes this frame's pointer, wheel and typing (cut, copy and paste go through the
  // clipboard); moves gliding scroll views.
  void handleInput(Input& input, float deltaSeconds, Clipboard& clipboard);
  // Objects about to be destroyed: drop everything that refers to them.
  void forget(const std::vector<SceneObject*>& objects);

  UiHit hitTest(Vector2 screen) const;
  // The element of an object as drawn in the last frame, if it was.
  const UiElement* find(const SceneObject* object) const;
  const std::vector<UiElement>& elements() const { return elements_; }
  const Pointer& pointer() const { return pointer_; }
  // A scroll view glides on after a drag (its inertia moves it in every frame).
  bool gliding() const { return gliding_; }
  // Seconds of engine time until the caret's blink next turns it on or off (infinite while
  // no field is edited): when a back end that redraws only on change must draw again.
  double secondsToCaretBlink() const;

 private:
  struct Gesture {
    Button* button = nullptr;
    InputField* field = nullptr;
    ScrollRect* scroll = nullptr;
    bool dragging = false;
  };
  void press();
  void drag(float deltaSeconds);
  void release();
  void wheel(const Input& input);
  void followFocus();
  void focus(InputField& field, Vector2 tappedAt);
  bool caretOn() const;
  ScrollGeometry* geometry(ScrollRect& scroll);

  std::vector<UiElement> elements_;
  std::unordered_map<const SceneObject*, size_t> index_;
  std::unordered_map<const ScrollRect*, ScrollGeometry> geometry_;  // this frame's, made on demand
  Pointer pointer_;
  Gesture gesture_;
  InputField* focused_ = nullptr;
  bool gliding_ = false;
  double blink_ = 0;  // seconds since the caret last started a blink period
  const TextMetrics* metrics_ = nullptr;  // the last layout's
};

}  // namespace nocturo
