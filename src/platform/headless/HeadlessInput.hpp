#pragma once
#include <set>
#include <map>
#include <string>
#include <vector>

#include "platform/Input.hpp"

namespace nocturo {

// Scripted input: what a test or a scripted run queues before a frame happens in that frame.
class HeadlessInput final : public Input {
 public:
  void pressKey(const std::string& name) { pendingPress_.insert(name); }
  void releaseKey(const std::string& name) { pendingRelease_.insert(name); }
  // Down and up within one frame, as a quick tap of a key.
  void tapKey(const std::string& name);
  void pressMouse(int button) { pendingMouseDown_.insert(button); }
  void releaseMouse(int button) { pendingMouseUp_.insert(button); }
  void setMousePosition(Vector3 position) { mouse_ = position; }
  // Touches and axes apply to the next frame only.
  void setTouches(std::vector<Touch> touches) { pendingTouches_ = std::move(touches); }
  void setAxis(const std::string& name, float value) { pendingAxes_[name] = value; }
  void setScreenSize(int width, int height) { width_ = width; height_ = height; }

  void beginFrame() override;
  bool getKey(const std::string& name) const override { return held_.contains(name); }
  bool getKeyDown(const std::string& name) const override { return down_.contains(name); }
  bool getKeyUp(const std::string& name) const override { return up_.contains(name); }
  const std::vector<Touch>& touches() const override { return touches_; }
  bool getMouseButton(int b) const override { return mouseHeld_.contains(b); }
  bool getMouseButtonDown(int b) const override { return mouseDown_.contains(b); }
  bool getMouseButtonUp(int b) const override { return mouseUp_.contains(b); }
  Vector3 mousePosition() const override { return mouse_; }
  float getAxis(const std::string& name) const override;
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }

 private:
  std::set<std::string> pendingPress_, pendingRelease_, held_, down_, up_;
  std::set<int> pendingMouseDown_, pendingMouseUp_, mouseHeld_, mouseDown_, mouseUp_;
  std::vector<Touch> pendingTouches_, touches_;
  std::map<std::string, float> pendingAxes_, axes_;
  Vector3 mouse_;
  int width_ = 1080;
  int height_ = 1920;
};

}  // namespace nocturo
