#pragma once
#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;

// Keeps the map's two markers in the horizontal plane straight below (or above) the moon and
// the sun, so that seen from above they show the bodies' directions.
class _MapMoonSun : public Component {
 public:
  SceneObject* moon = nullptr;
  SceneObject* sun = nullptr;
  SceneObject* moon_map = nullptr;
  SceneObject* sun_map = nullptr;

  // Scene-configured. The sun stands 1,500 units out, far beyond any map view: with atPlace
  // the markers stand at the place itself (their bodies' horizon origin, in the same plane),
  // drawn as arrows that their azimuth turns from there, so that only the direction shows.
  bool atPlace = false;
  // The looks of each marker while its body is above the horizon and while it is below:
  // one of each pair is shown, by the sign of the body's height in its horizon frame.
  SceneObject* moon_up = nullptr;
  SceneObject* moon_down = nullptr;
  SceneObject* sun_up = nullptr;
  SceneObject* sun_down = nullptr;

  void update() override;

 private:
  void place(SceneObject* marker, const SceneObject* body) const;
};

}  // namespace nocturo
