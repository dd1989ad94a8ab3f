#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;

// The phase bar: its own object is the marker, sliding from start (new moon) through the
// middle (full moon) toward end.
class MoonPhase : public Component {
 public:
  SceneObject* start_obj = nullptr;  // scene-configured end points; only their local x counts
  SceneObject* end_obj = nullptr;
  float start_x = 0;
  float end_x = 0;
  float length = 0;

  void start() override;
  void setPhase(float _rate);
};

// The local x of a bar's two end points, read once at start by both kinds of bar.
struct BarEnds {
  float start_x, end_x, length;
  static BarEnds of(const SceneObject* start_obj, const SceneObject* end_obj);
};

}  // namespace nocturo
