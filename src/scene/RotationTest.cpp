/*
 * Takes both axes from its own world rotation before turning anything; a latitude of 35.681236
 * tilts the carrier by 54.318764 degrees.
 */
#include "scene/RotationTest.hpp"

#include "scene/Turn.hpp"

namespace nocturo {

void RotationTest::start() {
  const Quaternion own = gameObject().rotation();
  const Vector3 up = own * Vector3{0, 1, 0};
  const Vector3 forward = own * Vector3{0, 0, 1};
  if (earth) rotateAround(*earth, {}, up, _lon);
  if (earth_lat) rotateAround(*earth_lat, {}, forward, 90 - _lat);
}

}  // namespace nocturo
