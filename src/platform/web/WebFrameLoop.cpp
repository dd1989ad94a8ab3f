#include "platform/web/WebFrameLoop.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/Engine.hpp"
#include "platform/web/WebBackend.hpp"
#include "platform/web/events/FrameWake.hpp"

// A page cannot close the tab it was not opened by: the page's shell says the app has ended
// and offers to start it again (Module.nocturoEnded, boot.js).
EM_JS(void, nocturo_page_app_ended, (), {
  if (Module.nocturoEnded) Module.nocturoEnded();
});

namespace nocturo {
namespace {

struct Loop {
  Engine& engine;
  WebBackend& backend;
  FrameWake wake;
};

EM_BOOL animationFrame(double, void* userData) {
  Loop& loop = *static_cast<Loop*>(userData);
  if (loop.engine.quitRequested()) {
    loop.engine.flushSettings();
    delete &loop;
    nocturo_page_app_ended();
    return EM_FALSE;
  }
  const double now = WebBackend::secondsNow();
  if (!loop.wake.due(now, loop.backend.inputWaiting(), loop.engine.web().active())) return EM_TRUE;
  loop.backend.addIdle(loop.wake.idleSince(now));
  loop.engine.step();
  loop.wake.frameRan(WebBackend::secondsNow(), loop.engine.secondsToNextFrame(), loop.engine.web().active());
  return EM_TRUE;
}

}  // namespace

void runWebFrames(Engine& engine, WebBackend& backend) {
  backend.whenHidden([&engine] { engine.flushSettings(); });
  emscripten_request_animation_frame_loop(animationFrame, new Loop{engine, backend, {}});
}

}  // namespace nocturo
