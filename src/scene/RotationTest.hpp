#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;

// Places a globe once, at start, for a fixed place: the globe turns about this object's up
// axis by the longitude, its carrier tilts about this object's forward axis by the
// colatitude, both about the world origin.
class RotationTest : public Component {
 public:
  SceneObject* earth = nullptr;
  SceneObject* earth_lat = nullptr;
  float _lat = 35.681236f;  // Tokyo station, degrees north
  float _lon = 139.76712f;  // degrees east

  void start() override;
};

}  // namespace nocturo
