/*
 * Scales the spin by the frame time, so 6 degrees per second over a 0.5 second frame turns both
 * objects by 3 degrees.
 */
#include "scene/EarthMovments.hpp"

#include "platform/Engine.hpp"
#include "scene/Turn.hpp"

namespace nocturo {

void EarthMovments::update() {
  const float angle = rotationSpeed * engine().deltaTime();
  rotateSelf(gameObject(), {0, 0, angle});
  if (linkedObject) rotateSelf(*linkedObject, {0, 0, angle});
}

}  // namespace nocturo
