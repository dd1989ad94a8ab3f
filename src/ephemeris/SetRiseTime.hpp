#pragma once
#include "platform/Component.hpp"
#include "platform/DateTime.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

class SceneObject;

// A rise/set bar: its own object is the marker, between the body's last horizon crossing and
// its next, with the crossing kinds and local times at the ends and an up/down icon.
class SetRiseTime : public Component {
 public:
  SceneObject* start_obj = nullptr;  // scene-configured end points; only their local x counts
  SceneObject* end_obj = nullptr;
  TextLabel* start_txt = nullptr;
  TextLabel* end_txt = nullptr;
  TextLabel* startDate_txt = nullptr;
  TextLabel* endDate_txt = nullptr;
  Sprite setIcon;
  Sprite riseIcon;
  float start_x = 0;
  float end_x = 0;
  float length = 0;
  float pos_y_ini = 0;

  void start() override;
  // _time_p, _time_f and _time are local times (UTC plus the place's offset).
  void setPos(float _rate, bool isRise, const DateTime& _time_p, const DateTime& _time_f, const DateTime& _time);
};

}  // namespace nocturo
