#pragma once
#include <memory>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/DateTime.hpp"

namespace nocturo {

class Camera;
class Light;
class Material;
class SceneObject;
class UI_script;
class _getMoonLocation;

// The app controller: the chosen place and moment, every recomputation, and the sky's look.
class Main : public Component {
 public:
  DateTime target_time;
  _getMoonLocation* MoonLoc = nullptr;
  UI_script* ui_script = nullptr;
  float c_lat = 0;
  float c_lon = 0;
  float c_zisa_sec = 0;
  std::string c_address;

  // Scene-configured look.
  std::shared_ptr<Material> moon_mat;
  std::shared_ptr<Material> skybox_night;
  Camera* bg_cam = nullptr;
  Color night_color, hakumei1_color, hakumei2_color, hakumei3_color, day_color;
  Light* HakumeiLight = nullptr;
  SceneObject* earth = nullptr;

  void start() override;

  // Sets the target time and recomputes the sky for it at the current place.
  void pointTimePosition(const DateTime& t);
  // Colours the scene for a twilight band 0..4; other values change nothing.
  void setDayNight(int step);
  // true: the camera clears to its solid background colour; false: to the sky material.
  void setBgColor(bool isMoonPhaseUI);
};

}  // namespace nocturo
