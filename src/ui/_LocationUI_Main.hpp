#pragma once
#include <string>

#include "platform/Component.hpp"

namespace nocturo {

class SceneObject;

// Fills the city list of the location page: the favourite entry, the GPS entry, and the
// entries of the list container (the place picked last time, search results, or a
// "No City Found" placeholder).
class _LocationUI_Main : public Component {
 public:
  SceneObject* fav_city = nullptr;      // scene-configured
  SceneObject* GPS_city = nullptr;      // scene-configured
  SceneObject* cityNameList = nullptr;  // found at start by the tag "CityNameList"

  void start() override;

  void RefreshFavCity();
  void InitGPSCity();
  void SetGPSCity();
  // Every entry the container has now goes at the end of this frame.
  void resetCityList();
  // "-" adds the placeholder.
  void addCityName(float _lat, float _lon, const std::string& _address);
  void addCityName2(float _lat, float _lon, const std::string& _address);
  void addPreCity();
};

}  // namespace nocturo
