#pragma once
#include <cstdint>
#include <string>

#include "map/MapType.hpp"
#include "map/_googleMap.hpp"
#include "platform/Component.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

class SceneObject;

// The static map on a 3D surface: the picture becomes the main texture of the material of
// the renderer on its own object, and the needle follows the magnetic heading in steps.
class GoogleMap : public Component {
 public:
  SceneObject* map_moon = nullptr;
  SceneObject* map_sun = nullptr;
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
  std::string google_mapAPI_path;
  _APIkey api_key;
  std::string qs;
  std::string past_loc;
  bool isMap = false;

  void start() override;
  void update() override;
  void useCompass();
  void Refresh_map();
  std::string Refresh_map_moon();
  FrameTask _Refresh();
  std::string requestUrl() const;
};

}  // namespace nocturo
