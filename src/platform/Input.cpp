#include "platform/Input.hpp"

#include <algorithm>

namespace nocturo {

// Unity-style axis scale: components written for phone and desktop input expect it.
constexpr float kAxisScale = 0.1f;

void Input::addKeyEvent(const std::string& name, bool down, bool repeat) {
  pending_.push_back(KeyEvent{name, down, repeat});
}
void Input::addMouseButtonEvent(int button, bool down) { pending_.push_back(ButtonEvent{button, down}); }
void Input::addMousePositionEvent(Vector2 screen) { pending_.push_back(MoveEvent{screen}); }
void Input::addMouseWheelEvent(float lines) { pending_.push_back(WheelEvent{lines}); }
void Input::addTouchEvent(int fingerId, TouchPhase phase, Vector2 screen) {
  pending_.push_back(TouchEvent{fingerId, phase, screen});
}
void Input::addTextEvent(const std::string& utf8) { pending_.push_back(TextEvent{utf8}); }
void Input::addAxisEvent(const std::string& name, float value) { pending_.push_back(AxisEvent{name, value}); }
void Input::setScreenSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Input::beginFrame() {
  keysDown_.clear();
  keysUp_.clear();
  buttonsDown_.clear();
  buttonsUp_.clear();
  axes_.clear();
  text_.clear();
  keystrokes_.clear();
  keyboardTaken_ = false;
  wheel_ = 0;
  mouseAtFrameStart_ = mouse_;
  ageTouches();
  std::vector<Event> events;
  events.swap(pending_);
  for (const Event& e : events) std::visit([this](const auto& ev) { apply(ev); }, e);
  axes_.try_emplace("Mouse X", (mouse_.x - mouseAtFrameStart_.x) * kAxisScale);
  axes_.try_emplace("Mouse Y", (mouse_.y - mouseAtFrameStart_.y) * kAxisScale);
  axes_.try_emplace("Mouse ScrollWheel", wheel_ * kAxisScale);
}

void Input::ageTouches() {
  beganThisFrame_.clear();
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

bool Input::held(std::initializer_list<const char*> names) const {
  return std::any_of(names.begin(), names.end(), [this](const char* n) { return keysHeld_.contains(n); });
}

void Input::apply(const KeyEvent& e) {
  if (e.down) {
    const bool fresh = keysHeld_.insert(e.name).second;
    if (fresh) keysDown_.insert(e.name);
    // A repeat of a key whose press we never saw (the window got the focus while it was held)
    // still counts: the user is holding it.
    keystrokes_.push_back({e.name, "", !fresh || e.repeat, held({"left shift", "right shift"}),
                           held({"left ctrl", "right ctrl", "left cmd", "right cmd"})});
  } else if (keysHeld_.erase(e.name) || keysDown_.contains(e.name)) {
    keysUp_.insert(e.name);
  }
}

void Input::apply(const ButtonEvent& e) {
  if (e.down) {
    if (buttonsHeld_.insert(e.button).second) buttonsDown_.insert(e.button);
  } else if (buttonsHeld_.erase(e.button) || buttonsDown_.contains(e.button)) {
    buttonsUp_.insert(e.button);
  }
}

void Input::apply(const MoveEvent& e) { mouse_ = e.position; }
void Input::apply(const WheelEvent& e) { wheel_ += e.lines; }
void Input::apply(const TextEvent& e) {
  text_ += e.utf8;
  keystrokes_.push_back({"", e.utf8, false, false, false});
}
void Input::apply(const AxisEvent& e) { axes_[e.name] = e.value; }

void Input::apply(const TouchEvent& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
  if (it == touches_.end()) {
    if (e.phase != TouchPhase::Began) return;  // a touch we never saw begin
    touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
    beganThisFrame_[e.fingerId] = e.position;
    return;
  }
  it->deltaPosition = {it->deltaPosition.x + e.position.x - it->position.x,
                       it->deltaPosition.y + e.position.y - it->position.y};
  it->position = e.position;
  // A touch that began this frame keeps reading Began until the next frame, as it must be seen.
  if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
    it->phase = e.phase;
}

std::optional<Vector2> Input::touchBeganThisFrameAt(int fingerId) const {
  auto it = beganThisFrame_.find(fingerId);
  if (it == beganThisFrame_.end()) return std::nullopt;
  return it->second;
}

float Input::getAxis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace nocturo
