/*
 * Each frame copies the x and z of both bodies to their markers with y at 0, skipping unset pairs.
 */
#include "map/_MapMoonSun.hpp"

#include "platform/SceneObject.hpp"

namespace nocturo {
namespace {

void dropOnto(SceneObject* marker, const SceneObject* body) {
  if (!marker || !body) return;
  const Vector3 p = body->position();
  marker->setPosition({p.x, 0, p.z});
}

}  // namespace

void _MapMoonSun::update() {
  dropOnto(moon_map, moon);
  dropOnto(sun_map, sun);
}

}  // namespace nocturo
