#pragma once
#include <string>

#include "platform/Component.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

class SceneObject;

// One entry of the city list. Tapping it makes its place the current place: it stores the
// place and, a moment later, opens the map page, whose page change applies the place.
class _CityName : public Component {
 public:
  std::string city_address;
  float city_lat = 0;  // degrees north
  float city_lon = 0;  // degrees east
  bool isFav = false;  // the favourite and GPS entries; nothing reads it
  SceneObject* scripts_obj = nullptr;

  void Click();
  // Changes what a pick stores, not what the entry shows.
  void setParam(const std::string& _city_address, float _city_lat, float _city_lon, bool _isFav);
  FrameTask _changeUI(float _time);
};

}  // namespace nocturo
