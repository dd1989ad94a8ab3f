#include "platform/headless/HeadlessBackend.hpp"

namespace nocturo {

void HeadlessBackend::run(Engine& engine, int frames, float frameSeconds) {
  for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
    engine.step(frameSeconds);
  }
}

}  // namespace nocturo
