#include "ephemeris/components/SetRiseTime.hpp"

#include <cmath>

#include "ephemeris/components/MoonPhase.hpp"
#include "core/Format.hpp"
#include "platform/SceneObject.hpp"

namespace nocturo {
namespace {

void show(TextLabel* label, const std::string& text) {
  if (label) label->text = text;
}

std::string crossingText(const std::optional<DateTime>& time) {
  return time ? formatDateTime(*time, "M/d\nHH:mm") : SetRiseTime::kUnknownTime;
}

}  // namespace

void SetRiseTime::start() {
  const BarEnds ends = BarEnds::of(start_obj, end_obj);
  start_x = ends.start_x;
  end_x = ends.end_x;
  length = ends.length;
  pos_y_ini = gameObject().localPosition.y;
}

void SetRiseTime::setPos(float _rate, bool isRise, const DateTime& _time_p, const DateTime& _time_f,
                         const DateTime& _time) {
  setPos(_rate, isRise, _time_p, _time_f, _time == _time_p, _time == _time_f);
}

void SetRiseTime::setPos(float _rate, bool isRise, const DateTime& _time_p, const DateTime& _time_f, bool noneBefore,
                         bool noneAfter) {
  const float y = isRise ? pos_y_ini : -pos_y_ini;
  Vector3& marker = gameObject().localPosition;
  if (!std::isnan(_rate) && noneBefore != noneAfter) {
    // A crossing on one side only is still an answer: the body rises or sets then, and a
    // polar text would deny it.
    showOneSided(isRise, _time_p, _time_f, noneBefore, noneAfter);
  } else if (std::isnan(_rate) || noneBefore || noneAfter) {
    state = State::Polar;
    const char* polar = isRise ? "Polar\nday" : "Polar\nnight";
    show(start_txt, polar);
    show(end_txt, polar);
    marker = {(start_x + end_x) * 0.5f, y, marker.z};
    show(startDate_txt, "-");
    show(endDate_txt, "-");
  } else {
    state = State::Span;
    marker = {length * _rate + start_x, y, marker.z};
    show(startDate_txt, crossingText(_time_p));
    show(endDate_txt, crossingText(_time_f));
    showKinds(isRise);
  }
  showIcon(isRise);
}

void SetRiseTime::setUnknown(bool isRise, std::optional<DateTime> _time_p, std::optional<DateTime> _time_f) {
  state = State::Unknown;
  Vector3& marker = gameObject().localPosition;
  marker = {(start_x + end_x) * 0.5f, isRise ? pos_y_ini : -pos_y_ini, marker.z};
  show(startDate_txt, crossingText(_time_p));
  show(endDate_txt, crossingText(_time_f));
  showKinds(isRise);
  showIcon(isRise);
}

void SetRiseTime::showOneSided(bool isRise, const DateTime& _time_p, const DateTime& _time_f, bool noneBefore,
                               bool noneAfter) {
  state = State::OneSided;
  Vector3& marker = gameObject().localPosition;
  marker = {(start_x + end_x) * 0.5f, isRise ? pos_y_ini : -pos_y_ini, marker.z};
  showKinds(isRise);
  if (noneBefore) show(start_txt, kNoCrossing);
  if (noneAfter) show(end_txt, kNoCrossing);
  show(startDate_txt, noneBefore ? kUnknownTime : crossingText(_time_p));
  show(endDate_txt, noneAfter ? kUnknownTime : crossingText(_time_f));
}

void SetRiseTime::showKinds(bool isRise) {
  show(start_txt, isRise ? "Rise" : "Set");
  show(end_txt, isRise ? "Set" : "Rise");
}

void SetRiseTime::showIcon(bool isRise) {
  if (auto* icon = gameObject().getComponent<ImageControl>()) icon->sprite = isRise ? riseIcon : setIcon;
}

}  // namespace nocturo
