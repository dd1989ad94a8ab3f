#pragma once
#include <string>
#include <vector>

#include "platform/Input.hpp"

namespace nocturo {

// Scripted input: pushes the events a test or a scripted run asks for into the engine's input
// state, so they happen in the next frame exactly as a real back end's would.
class HeadlessInput {
 public:
  explicit HeadlessInput(Input& state) : state_(state) {}

  void pressKey(const std::string& name) { state_.addKeyEvent(name, true); }
  void releaseKey(const std::string& name) { state_.addKeyEvent(name, false); }
  // Down and up within one frame, as a quick tap of a key.
  void tapKey(const std::string& name);
  void pressMouse(int button) { state_.addMouseButtonEvent(button, true); }
  void releaseMouse(int button) { state_.addMouseButtonEvent(button, false); }
  void setMousePosition(Vector3 position) { state_.addMousePositionEvent({position.x, position.y}); }
  // Each touch as an event of its phase.
  void setTouches(const std::vector<Touch>& touches);
  void setAxis(const std::string& name, float value) { state_.addAxisEvent(name, value); }
  void typeText(const std::string& utf8) { state_.addTextEvent(utf8); }
  void setScreenSize(int width, int height) { state_.setScreenSize(width, height); }

 private:
  Input& state_;
};

}  // namespace nocturo
