#include "share/getScleenShot.hpp"

#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "share/ScreenShotCapture.hpp"

namespace nocturo {

// A mouse press and a first touch that has just begun are joined in one test, so a press reported
// as both in a frame starts one capture, not two.
void getScleenShot::update() {
  const Input& input = engine().input();
  const bool firstTouchBegan = !input.touches().empty() && input.touches().front().phase == TouchPhase::Began;
  if (!input.getMouseButtonDown(0) && !firstTouchBegan) return;
  const std::string name = screenShotFileName(toDeviceLocalTime(engine().clock().utcNow()));
  startTask(saveScreenShot(engine(), name));
  Log::line("Capture OK");
}

}  // namespace nocturo
