#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "core/DateTime.hpp"
#include "platform/FrameTask.hpp"
#include "platform/TaskHandle.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class Camera;
class DateViewer;
class Light;
class Material;
class SceneObject;
class TextLabel;
class UI_script;
class _getMoonLocation;
class _getUsrLocation;

// The app controller: the chosen place and moment, the start of a run, every recomputation,
// the sky's look, and the frame loop with its swipes and arrow keys.
class Main : public Component {
 public:
  SceneObject* gps_button = nullptr;           // its child "Text" has a button and a label
  bool readsInput = true;                      // the pages' keys and swipes; off under the fly-by
  DateViewer* dateViewer = nullptr;
  TextLabel* common_ui_city_name = nullptr;
  SceneObject* cityname_text_input = nullptr;  // holds the field with the typed city name
  DateTime target_time;                        // UTC
  float timeOut = 0;                           // seconds between two accepted swipes
  float timeElapsed = 0;                       // seconds since the last accepted swipe
  _getMoonLocation* MoonLoc = nullptr;
  _getUsrLocation* UsrLoc = nullptr;
  float curRot = 0;   // degrees of the night sky's turn
  float rotSpeed = 1;  // degrees per second
  float c_lat = 0;
  float c_lon = 0;
  float c_zisa_sec = 0;
  std::string c_zone;  // the place's IANA zone; empty: c_zisa_sec holds at every moment
  std::string c_address;
  SceneObject* favIcon = nullptr;
  SceneObject* nonFavIcon = nullptr;
  SceneObject* gps_checker = nullptr;
  UI_script* ui_script = nullptr;
  Vector3 startPos;     // where the current touch began, screen pixels
  int gps_wait_time = 120;  // seconds
  std::shared_ptr<Material> moon_mat;
  std::shared_ptr<Material> skybox_night;
  Camera* bg_cam = nullptr;
  Color night_color, hakumei1_color, hakumei2_color, hakumei3_color, day_color;
  Light* HakumeiLight = nullptr;
  SceneObject* earth = nullptr;
  std::vector<SceneObject*> address_text;  // found at start: every object tagged "addressText"

  // The start of a run (offset reset, GPS attempt, coefficient file, location page). Scenes
  // that show one given moment without the app around it, such as the sky report, turn it
  // off and drive the components themselves.
  bool runStartUp = true;

  void start() override;
  void update() override;

  // Sets the target time and recomputes the sky for it at the current place.
  void pointTimePosition(const DateTime& t);
  // Colours the scene for a twilight band 0..4; other values change nothing.
  void setDayNight(int step);
  // true: the camera clears to its solid background colour; false: to the sky material.
  void setBgColor(bool isMoonPhaseUI);

  // Places: applying the stored place, the favourite, the GPS attempt, a typed city name.
  void TargetPosition();
  FrameTask _targetPosition(std::string cityName, float lat, float lon);
  void SetFav();
  void LoadGPS();
  FrameTask _loadGPS();
  void getInputCityName();
  void ShowLocationUI();
  void CloseApp();

  FrameTask initPosition();

 private:
  void stepTime(double hours);
  void readKeys();
  void readTouch();
  bool beganOnScrollView(const Vector3& screen) const;
  void gpsUnusable();
  // The place services on the "Scripts" object; each ends when its lookup has stored what it
  // found.
  FrameTask timeZoneLookup(float lat, float lon);
  FrameTask addressLookup(float lat, float lon);
  FrameTask cityLookup(std::string name);
  FrameTask applyInTurn(TaskHandle before, std::string cityName, float lat, float lon);

  void showSettingsNotice();

  bool touchIsScroll_ = false;  // the current touch began on a scroll view
  std::string settingsNotice_;  // waiting for the toast to be free
  std::string shownNotice_;     // the last one shown
  TaskHandle applying_;         // the place application started last
};

}  // namespace nocturo
