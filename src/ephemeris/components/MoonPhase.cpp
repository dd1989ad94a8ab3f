#include "ephemeris/components/MoonPhase.hpp"

#include "platform/SceneObject.hpp"

namespace nocturo {

BarEnds BarEnds::of(const SceneObject* start_obj, const SceneObject* end_obj) {
  const float start_x = start_obj ? start_obj->localPosition.x : 0;
  const float end_x = end_obj ? end_obj->localPosition.x : 0;
  return {start_x, end_x, end_x - start_x};
}

void MoonPhase::start() {
  const BarEnds ends = BarEnds::of(start_obj, end_obj);
  start_x = ends.start_x;
  end_x = ends.end_x;
  length = ends.length;
}

void MoonPhase::setPhase(float _rate) {
  Vector3& p = gameObject().localPosition;
  p.x = length * _rate + start_x;
}

}  // namespace nocturo
