#include "ephemeris/SetRiseTime.hpp"

#include <cmath>

#include "ephemeris/MoonPhase.hpp"
#include "platform/Format.hpp"
#include "platform/SceneObject.hpp"

namespace nocturo {
namespace {

void show(TextLabel* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void SetRiseTime::start() {
  const BarEnds ends = BarEnds::of(start_obj, end_obj);
  start_x = ends.start_x;
  end_x = ends.end_x;
  length = ends.length;
  // This height must be read before the marker is first moved: setPos and setUnknown use its
  // negative when the body is down.
  pos_y_ini = gameObject().localPosition.y;
}

void SetRiseTime::setPos(float _rate, bool isRise, const DateTime& _time_p, const DateTime& _time_f,
                         const DateTime& _time) {
  const float y = isRise ? pos_y_ini : -pos_y_ini;
  Vector3& marker = gameObject().localPosition;
  if (std::isnan(_rate) || _time == _time_p || _time == _time_f) {
    const char* polar = isRise ? "Polar\nday" : "Polar\nnight";
    show(start_txt, polar);
    show(end_txt, polar);
    marker = {(start_x + end_x) * 0.5f, y, marker.z};
    show(startDate_txt, "-");
    show(endDate_txt, "-");
  } else {
    marker = {length * _rate + start_x, y, marker.z};
    show(startDate_txt, formatDateTime(_time_p, "M/d\nHH:mm"));
    show(endDate_txt, formatDateTime(_time_f, "M/d\nHH:mm"));
    show(start_txt, isRise ? "Rise" : "Set");
    show(end_txt, isRise ? "Set" : "Rise");
  }
  if (auto* icon = gameObject().getComponent<ImageControl>()) icon->sprite = isRise ? riseIcon : setIcon;
}

}  // namespace nocturo
