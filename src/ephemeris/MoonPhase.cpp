#include "ephemeris/MoonPhase.hpp"

#include "platform/SceneObject.hpp"

namespace nocturo {

void MoonPhase::start() {
  start_x = start_obj ? start_obj->localPosition.x : 0;
  end_x = end_obj ? end_obj->localPosition.x : 0;
  length = end_x - start_x;
}

void MoonPhase::setPhase(float _rate) {
  Vector3& p = gameObject().localPosition;
  // With ends at -2 and 2, a rate of 0.5 gives 4 * 0.5 - 2 = 0.
  p.x = length * _rate + start_x;
}

}  // namespace nocturo
