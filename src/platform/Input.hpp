#pragma once
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/Vector.hpp"

namespace nocturo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One key press of the frame as text editing sees it, in the order things were typed: a key
// going down (or repeating while held, `repeat`), with the modifiers held at that moment, or a
// run of committed text (`key` empty).
struct Keystroke {
  std::string key;
  std::string text;
  bool repeat = false;
  bool shift = false;
  bool control = false;  // ctrl, or the command key
};

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom-left, y up
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// The input state of the frame. Back ends (and scripts) only push events between frames;
// beginFrame() turns them into this frame's pressed/held/released state, so every back end
// gets the same edge logic and the components see one snapshot for the whole frame.
//
// Keys go by name: "up", "down", "left", "right", "escape", "space", "return", "backspace",
// "f1", "f2", "f12", "a".."z", "0".."9", "left shift"… Mouse button 0 is the primary button.
// Axes: "Mouse X" and "Mouse Y" are the pointer's motion of the frame in pixels × 0.1, and
// "Mouse ScrollWheel" is the wheel's motion in lines × 0.1, the scale components are tuned to.
class Input {
 public:
  // A repeat is the system's auto-repeat of a held key: not a new press (getKeyDown stays
  // false), but a keystroke for text editing.
  void addKeyEvent(const std::string& name, bool down, bool repeat = false);
  void addMouseButtonEvent(int button, bool down);
  void addMousePositionEvent(Vector2 screen);
  void addMouseWheelEvent(float lines);  // positive away from the user
  // A touch keeps its last position and reads Stationary on frames without an event; Ended and
  // Canceled touches are seen for one frame.
  void addTouchEvent(int fingerId, TouchPhase phase, Vector2 screen);
  void addTextEvent(const std::string& utf8);  // committed text, after any input method
  // Sets an axis for the next frame only (scripted runs, joysticks).
  void addAxisEvent(const std::string& name, float value);
  void setScreenSize(int width, int height);

  // Called by the engine at the start of every frame.
  void beginFrame();

  // While a text field has the keyboard (see takeKeyboard), keys read as not pressed, so that
  // typing an arrow or a letter does not also swipe a page or turn the camera.
  bool getKey(const std::string& name) const { return !keyboardTaken_ && keysHeld_.contains(name); }
  bool getKeyDown(const std::string& name) const { return !keyboardTaken_ && keysDown_.contains(name); }
  bool getKeyUp(const std::string& name) const { return !keyboardTaken_ && keysUp_.contains(name); }
  // Presses, repeats and text of the frame in order, whoever has the keyboard.
  const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }
  // The UI system gives the keyboard to a focused text field for the rest of the frame.
  void takeKeyboard(bool taken) { keyboardTaken_ = taken; }
  bool keyboardTaken() const { return keyboardTaken_; }
  const std::vector<Touch>& touches() const { return touches_; }
  // Where a touch that began during this frame began, whatever its phase reads now: a touch
  // that begins and ends within one frame is only ever seen ended, and this is the one record
  // of where its press was. Empty for a touch that began in an earlier frame.
  std::optional<Vector2> touchBeganThisFrameAt(int fingerId) const;
  bool getMouseButton(int button) const { return buttonsHeld_.contains(button); }
  bool getMouseButtonDown(int button) const { return buttonsDown_.contains(button); }
  bool getMouseButtonUp(int button) const { return buttonsUp_.contains(button); }
  Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
  float getAxis(const std::string& name) const;
  // The wheel's motion of the frame in lines, positive away from the user.
  float mouseWheelLines() const { return wheel_; }
  // Text typed during the previous frame, UTF-8.
  const std::string& textTyped() const { return text_; }
  // A key, a mouse button or a touch is down: what it drives may move in every frame.
  bool anyHeld() const { return !keysHeld_.empty() || !buttonsHeld_.empty() || !touches_.empty(); }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

 private:
  struct KeyEvent { std::string name; bool down; bool repeat; };
  struct ButtonEvent { int button; bool down; };
  struct MoveEvent { Vector2 position; };
  struct WheelEvent { float lines; };
  struct TouchEvent { int fingerId; TouchPhase phase; Vector2 position; };
  struct TextEvent { std::string utf8; };
  struct AxisEvent { std::string name; float value; };
  using Event = std::variant<KeyEvent, ButtonEvent, MoveEvent, WheelEvent, TouchEvent, TextEvent, AxisEvent>;

  void apply(const KeyEvent& e);
  void apply(const ButtonEvent& e);
  void apply(const MoveEvent& e);
  void apply(const WheelEvent& e);
  void apply(const TouchEvent& e);
  void apply(const TextEvent& e);
  void apply(const AxisEvent& e);
  void ageTouches();
  bool held(std::initializer_list<const char*> names) const;

  std::vector<Event> pending_;
  std::set<std::string> keysHeld_, keysDown_, keysUp_;
  std::set<int> buttonsHeld_, buttonsDown_, buttonsUp_;
  std::vector<Touch> touches_;
  std::map<int, Vector2> beganThisFrame_;  // finger → where it began
  std::map<std::string, float> axes_;
  Vector2 mouse_;
  Vector2 mouseAtFrameStart_;
  float wheel_ = 0;
  std::string text_;
  std::vector<Keystroke> keystrokes_;
  bool keyboardTaken_ = false;
  int width_ = 1080;
  int height_ = 1920;
};

}  // namespace nocturo
