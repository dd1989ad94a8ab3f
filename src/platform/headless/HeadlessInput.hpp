#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Input.hpp"

namespace nocturo {

// Scripted input: keeps the events a test or a scripted run asks for and hands them to the
// engine's input state when the back end pumps events, so they happen in the next frame
// exactly as a real back end's would.
class HeadlessInput {
 public:
  void pressKey(const std::string& name);
  void releaseKey(const std::string& name);
  // Down and up within one frame, as a quick tap of a key.
  void tapKey(const std::string& name);
  // A key tapped with modifiers held around it: "shift+left", "ctrl+a", "ctrl+shift+end"
  // (shift, ctrl, alt and cmd are their left keys); any other name is a plain tap.
  void tapChord(const std::string& chord);
  // The system's auto-repeat of a held key: one more keystroke, not a new press.
  void repeatKey(const std::string& name);
  void pressMouse(int button);
  void releaseMouse(int button);
  void setMousePosition(Vector3 position);
  void scrollWheel(float lines);
  // Each touch as an event of its phase.
  void setTouches(const std::vector<Touch>& touches);
  void setAxis(const std::string& name, float value);
  void typeText(const std::string& utf8);
  void setScreenSize(int width, int height);

  // Moves the scripted events into the engine's input state.
  void feed(Input& input);

 private:
  std::vector<std::function<void(Input&)>> pending_;
};

}  // namespace nocturo
