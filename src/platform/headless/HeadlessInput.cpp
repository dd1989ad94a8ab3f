#include "platform/headless/HeadlessInput.hpp"

namespace nocturo {

void HeadlessInput::pressKey(const std::string& name) {
  pending_.push_back([name](Input& in) { in.addKeyEvent(name, true); });
}

void HeadlessInput::releaseKey(const std::string& name) {
  pending_.push_back([name](Input& in) { in.addKeyEvent(name, false); });
}

void HeadlessInput::repeatKey(const std::string& name) {
  pending_.push_back([name](Input& in) { in.addKeyEvent(name, true, true); });
}

void HeadlessInput::tapChord(const std::string& chord) {
  std::vector<std::string> held;
  size_t from = 0;
  for (size_t plus = chord.find('+'); plus != std::string::npos && plus + 1 < chord.size(); plus = chord.find('+', from)) {
    const std::string modifier = chord.substr(from, plus - from);
    if (modifier != "shift" && modifier != "ctrl" && modifier != "alt" && modifier != "cmd") break;
    held.push_back("left " + modifier);
    from = plus + 1;
  }
  for (const std::string& key : held) pressKey(key);
  tapKey(chord.substr(from));
  for (auto key = held.rbegin(); key != held.rend(); ++key) releaseKey(*key);
}

// Both events go out in the same feed(), so the engine gets the press and the release in one
// frame.
void HeadlessInput::tapKey(const std::string& name) {
  pressKey(name);
  releaseKey(name);
}

void HeadlessInput::pressMouse(int button) {
  pending_.push_back([button](Input& in) { in.addMouseButtonEvent(button, true); });
}

void HeadlessInput::releaseMouse(int button) {
  pending_.push_back([button](Input& in) { in.addMouseButtonEvent(button, false); });
}

void HeadlessInput::setMousePosition(Vector3 position) {
  pending_.push_back([position](Input& in) { in.addMousePositionEvent({position.x, position.y}); });
}

void HeadlessInput::scrollWheel(float lines) {
  pending_.push_back([lines](Input& in) { in.addMouseWheelEvent(lines); });
}

void HeadlessInput::setTouches(const std::vector<Touch>& touches) {
  // An empty list queues nothing, so it does not lift fingers that are already down.
  for (const Touch& t : touches)
    pending_.push_back([t](Input& in) { in.addTouchEvent(t.fingerId, t.phase, t.position); });
}

void HeadlessInput::setAxis(const std::string& name, float value) {
  pending_.push_back([name, value](Input& in) { in.addAxisEvent(name, value); });
}

void HeadlessInput::typeText(const std::string& utf8) {
  pending_.push_back([utf8](Input& in) { in.addTextEvent(utf8); });
}

void HeadlessInput::setScreenSize(int width, int height) {
  pending_.push_back([width, height](Input& in) { in.setScreenSize(width, height); });
}

void HeadlessInput::feed(Input& input) {
  std::vector<std::function<void(Input&)>> events;
  // Swapping empties the queue before the replay, so each event is delivered once and the member
  // queue is not the one being iterated.
  events.swap(pending_);
  for (auto& event : events) event(input);
}

}  // namespace nocturo
