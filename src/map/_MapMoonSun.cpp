#include "map/_MapMoonSun.hpp"

#include "platform/SceneObject.hpp"

namespace nocturo {
namespace {

void showByHeight(const SceneObject* body, SceneObject* up, SceneObject* down) {
  if (!body) return;
  const bool above = body->localPosition.y >= 0;
  if (up && up->activeSelf() != above) up->setActive(above);
  if (down && down->activeSelf() == above) down->setActive(!above);
}

}  // namespace

void _MapMoonSun::place(SceneObject* marker, const SceneObject* body) const {
  if (!marker || !body) return;
  const SceneObject* frame = body->parent();
  const Vector3 p = atPlace ? (frame ? frame->position() : Vector3{}) : body->position();
  marker->setPosition({p.x, 0, p.z});
}

void _MapMoonSun::update() {
  place(moon_map, moon);
  place(sun_map, sun);
  showByHeight(moon, moon_up, moon_down);
  showByHeight(sun, sun_up, sun_down);
}

}  // namespace nocturo
