#include "platform/headless/ScriptedBackend.hpp"

namespace nocturo {

bool ScriptedBackend::pumpEvents(Input& engineInput) {
  const bool open = drawing_.pumpEvents(engineInput);
  input.feed(engineInput);
  return open;
}

float ScriptedBackend::frameSeconds() {
  // The drawing back end keeps its own frame timing up to date; the script's frames are even.
  drawing_.frameSeconds();
  return 1.0f / 60.0f;
}

}  // namespace nocturo
