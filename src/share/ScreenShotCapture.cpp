#include "share/ScreenShotCapture.hpp"

#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"

namespace nocturo {

std::string screenShotFileName(const DateTime& localTime) {
  return "nt_sc_" + formatDateTime(localTime, "yyyyMd_HHmmss") + ".png";
}

FrameTask saveScreenShot(Engine& engine, std::string fileName) {
  engine.capture().captureScreenshot(Files::join(engine.files().dataDirectory(), fileName));
  Log::line("Capture OK");
  co_await NextFrame{};
}

}  // namespace nocturo
