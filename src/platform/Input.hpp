#pragma once
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/Vector.hpp"

namespace nocturo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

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
  void addKeyEvent(const std::string& name, bool down);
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

  bool getKey(const std::string& name) const { return keysHeld_.contains(name); }
  bool getKeyDown(const std::string& name) const { return keysDown_.contains(name); }
  bool getKeyUp(const std::string& name) const { return keysUp_.contains(name); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool getMouseButton(int button) const { return buttonsHeld_.contains(button); }
  bool getMouseButtonDown(int button) const { return buttonsDown_.contains(button); }
  bool getMouseButtonUp(int button) const { return buttonsUp_.contains(button); }
  Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
  float getAxis(const std::string& name) const;
  // The wheel's motion of the frame in lines, positive away from the user.
  float mouseWheelLines() const { return wheel_; }
  // Text typed during the previous frame, UTF-8.
  const std::string& textTyped() const { return text_; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

 private:
  struct KeyEvent { std::string name; bool down; };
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

  std::vector<Event> pending_;
  std::set<std::string> keysHeld_, keysDown_, keysUp_;
  std::set<int> buttonsHeld_, buttonsDown_, buttonsUp_;
  std::vector<Touch> touches_;
  std::map<std::string, float> axes_;
  Vector2 mouse_;
  Vector2 mouseAtFrameStart_;
  float wheel_ = 0;
  std::string text_;
  int width_ = 1080;
  int height_ = 1920;
};

}  // namespace nocturo
