#pragma once
#include <optional>

#include "platform/Component.hpp"
#include "core/DateTime.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

class SceneObject;

// A rise/set bar: its own object is the marker, between the body's last horizon crossing and
// its next, with the crossing kinds and local times at the ends and an up/down icon.
class SetRiseTime : public Component {
 public:
  // What the bar shows since its last call: a span between two crossings, one crossing with
  // none within 24 hours on the other side, the polar state (no crossing within 24 hours on
  // either side), or crossings the ephemeris files could not give.
  enum class State { Span, OneSided, Polar, Unknown };
  // The kind text of the end of a one-sided bar that has no crossing within 24 hours.
  static constexpr const char* kNoCrossing = "None\nin 24 h";
  // The date text of an end whose crossing could not be computed.
  static constexpr const char* kUnknownTime = "--:--";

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
  State state = State::Span;

  void start() override;
  // _time_p, _time_f and _time are local times (UTC plus the place's offset).
  void setPos(float _rate, bool isRise, const DateTime& _time_p, const DateTime& _time_f, const DateTime& _time);
  // The same with the caller's word on which crossings were not found: with an offset per
  // moment, a crossing an hour before the target across the clocks going back reads as the
  // target's local time, and is still a crossing.
  void setPos(float _rate, bool isRise, const DateTime& _time_p, const DateTime& _time_f, bool noneBefore,
              bool noneAfter);
  // A bar with at least one crossing the files could not give. The kinds stand at the ends as
  // for a span; an end whose local time is given shows it, the other shows kUnknownTime; the
  // marker waits in the middle, on the side of the bar isRise says.
  void setUnknown(bool isRise, std::optional<DateTime> _time_p, std::optional<DateTime> _time_f);

 private:
  void showKinds(bool isRise);
  void showOneSided(bool isRise, const DateTime& _time_p, const DateTime& _time_f, bool noneBefore, bool noneAfter);
  void showIcon(bool isRise);
};

}  // namespace nocturo
