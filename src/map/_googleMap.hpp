#pragma once
#include <cstdint>
#include <string>

#include "map/MapType.hpp"
#include "placeservices/_APIkey.hpp"
#include "platform/Component.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

class SceneObject;

// A static map of the current place in the map page's UI, with the moon's and the sun's
// bearings turned over it and a compass needle.
class _googleMap : public Component {
 public:
  SceneObject* map_moon = nullptr;
  SceneObject* map_sun = nullptr;
  SceneObject* map = nullptr;  // carries the RawImage
  bool isCompass = false;
  bool autoLocateCenter = true;
  int32_t zoom = 10;
  MapType mapType = MapType::RoadMap;
  int32_t size = 512;
  bool doubleResolution = false;
  SceneObject* onCompass = nullptr;
  SceneObject* offCompass = nullptr;
  float lat = 0, lon = 0;
  SceneObject* needle = nullptr;
  float head0 = 0;
  std::string google_mapAPI_path;  // "https://" + maps host + "/maps/api/staticmap"
  _APIkey api_key;  // made with the component; its key is the installation's web-API key
  std::string qs;
  std::string past_loc;
  bool isMap = false;

  void start() override;
  void update() override;
  void useCompass();
  void Refresh_map();
  std::string Refresh_map_moon();
  FrameTask _Refresh();
  // The request this component would send now for its last place.
  std::string requestUrl() const;
};

}  // namespace nocturo
