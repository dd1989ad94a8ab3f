#pragma once
#include "platform/Color.hpp"
#include "platform/Component.hpp"

namespace nocturo {

class ImageControl;
class SceneObject;

// The map page on "Scripts": turns the globe so the place is on top, switches the map camera
// with the page, and runs the three map modes (0 static map, 1 compass needle, 2 rotating map)
// from the device compass.
class _Map : public Component {
 public:
  bool isCompass = false;
  SceneObject* mapCamera = nullptr;
  ImageControl* button_staticMap = nullptr;
  ImageControl* button_compass = nullptr;
  ImageControl* button_rotateMap = nullptr;
  SceneObject* onCompass = nullptr;
  SceneObject* offCompass = nullptr;
  Color activeColor;  // taken at start from button_staticMap
  SceneObject* needle = nullptr;
  float head0 = 0;    // heading of the previous compass frame, degrees
  int typeCompass = 0;
  float head = 0;     // true heading of this compass frame, degrees clockwise from north
  SceneObject* earth = nullptr;
  SceneObject* earth_base = nullptr;  // carries the tilt toward the latitude and the height
  float move_time = 2;
  float lat_last = 0, lon_last = 0;

  void start() override;
  void update() override;

  void initPage();
  void leavePage();
  void set_Earth_and_Cameras_pos();
  // Mode buttons: 0, 1 and 2; other values only set the mode and log it.
  void useCompass(int _type);
  // Steps to the next mode, leaving the button colours alone.
  void useCompass();

 private:
  void applyMode(int type);
  void colourButtons(int type);
};

}  // namespace nocturo
