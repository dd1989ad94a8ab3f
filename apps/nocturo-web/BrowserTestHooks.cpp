#include "BrowserTestHooks.hpp"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "drivers/SceneReadout.hpp"
#include "platform/Engine.hpp"
#include "platform/Json.hpp"
#include "platform/Scene.hpp"

namespace nocturo {
namespace {

Engine* shownEngine = nullptr;
const AppScene* shownScene = nullptr;
// The last answer, kept until the next call so the page can read it.
std::string answer;

}  // namespace

void exposeBrowserTestHooks(Engine& engine, const AppScene& scene) {
  shownEngine = &engine;
  shownScene = &scene;
}

}  // namespace nocturo

extern "C" {

EMSCRIPTEN_KEEPALIVE double nocturo_frames() {
  return nocturo::shownEngine ? static_cast<double>(nocturo::shownEngine->frameCount()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* nocturo_dump() {
  using namespace nocturo;
  answer = shownEngine ? sceneDump(*shownEngine, *shownScene) : "{}";
  return answer.c_str();
}

// {"x":…,"y":…} in the engine's screen pixels (origin bottom-left), or "null".
EMSCRIPTEN_KEEPALIVE const char* nocturo_where(const char* name) {
  using namespace nocturo;
  answer = "null";
  if (!shownEngine || !name) return answer.c_str();
  if (const auto centre = controlCentre(*shownEngine, name)) {
    JsonValue at;
    at.set("x", JsonValue::number(centre->x));
    at.set("y", JsonValue::number(centre->y));
    answer = writeJson(at);
  }
  return answer.c_str();
}

// The compass needle's turn in degrees, 0 ≤ turn < 360, or −1 when there is no needle. The map
// page turns it about its own y axis, which faces the map camera.
EMSCRIPTEN_KEEPALIVE double nocturo_needle() {
  using namespace nocturo;
  if (!shownEngine) return -1;
  const SceneObject* needle = shownEngine->scene().find("CompassNeedle");
  if (!needle) return -1;
  const double turn = std::fmod(static_cast<double>(needle->localEulerAngles().y), 360.0);
  return turn < 0 ? turn + 360 : turn;
}

}  // extern "C"
