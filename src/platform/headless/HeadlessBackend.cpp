/*
 * Passes the script's queued events to the engine's input state, then reports whether the app
 * stays open.
 */
#include "platform/headless/HeadlessBackend.hpp"

namespace nocturo {

bool HeadlessBackend::pumpEvents(Input& engineInput) {
  input.feed(engineInput);
  return !closeRequested_;
}

}  // namespace nocturo
