/*
 * On the key's press, names a capture after the device's local time and starts its task.
 */
#include "share/ScreenShotKey.hpp"

#include "platform/Engine.hpp"
#include "share/ScreenShotCapture.hpp"

namespace nocturo {

void ScreenShotKey::update() {
  if (!engine().input().getKeyDown(key)) return;
  startTask(saveScreenShot(engine(), screenShotFileName(toDeviceLocalTime(engine().clock().utcNow()))));
}

}  // namespace nocturo
