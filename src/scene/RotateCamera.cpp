#include "scene/RotateCamera.hpp"

#include "platform/Engine.hpp"
#include "scene/Turn.hpp"

namespace nocturo {

void RotateCamera::update() {
  struct KeyTurn {
    const char* key;
    bool camera;  // false: the rig itself
    Vector3 degrees;
  };
  // Degrees per frame: slow enough for a fly-by at 60 frames per second.
  static constexpr KeyTurn kTurns[] = {
      {"a", false, {0, 0, 0.1f}},     {"e", false, {0, 0, -0.1f}},   {"left", false, {0, 0.05f, 0}},
      {"right", false, {0, -0.05f, 0}}, {"up", false, {0.05f, 0, 0}},  {"down", false, {-0.05f, 0, 0}},
      {"z", true, {-0.05f, 0, 0}},    {"s", true, {0.05f, 0, 0}},    {"q", true, {0, -0.05f, 0}},
      {"d", true, {0, 0.05f, 0}},
  };
  const Input& input = engine().input();
  for (const KeyTurn& t : kTurns) {
    if (!input.getKey(t.key)) continue;
    SceneObject* object = t.camera ? cam : &gameObject();
    if (object) rotateSelf(*object, t.degrees);
  }
}

}  // namespace nocturo
