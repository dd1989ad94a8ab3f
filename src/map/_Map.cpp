#include "map/_Map.hpp"

#include <string>

#include "settings/SettingsKeys.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

void show(SceneObject* object, bool shown) {
  if (object) object->setActive(shown);
}

void paint(ImageControl* image, Color color) {
  if (image) image->color = color;
}

}  // namespace

void _Map::start() {
  Sensors& sensors = engine().sensors();
  sensors.setGyroscopeEnabled(true);
  sensors.setCompassEnabled(true);
  sensors.startLocation();
  isCompass = false;
  if (needle) {
    const Vector3 e = needle->localEulerAngles();
    engine().tweens().rotateLocal(*needle, {e.x, e.y, 0}, 1);
  }
  show(offCompass, true);
  show(onCompass, false);
  // Must be read before colourButtons first runs, since that may paint this button grey and the
  // active colour would be lost.
  if (button_staticMap) activeColor = button_staticMap->color;
  paint(button_compass, kGrey);
  paint(button_rotateMap, kGrey);
}

void _Map::initPage() { show(mapCamera, true); }

void _Map::leavePage() { show(mapCamera, false); }

void _Map::useCompass(int _type) {
  Log::line(std::to_string(_type));
  typeCompass = _type;
  applyMode(_type);
  colourButtons(_type);
}

void _Map::useCompass() {
  // Cycles 0, 1, 2 and back to 0: from 2 the sum is 3, which wraps.
  typeCompass = typeCompass + 1 >= 3 ? 0 : typeCompass + 1;
  Log::line(std::to_string(typeCompass));
  applyMode(typeCompass);
}

void _Map::applyMode(int type) {
  if (type < 0 || type > 2) return;
  isCompass = type != 0;
  // The heading takes the needle over: the levelling of start must not fight it.
  if (isCompass && needle) engine().tweens().cancelFor(needle);
  // Modes 0 and 1 undo the turn that update gave the camera in mode 2.
  if (type != 2 && mapCamera) mapCamera->setLocalEulerAngles({0, 0, 90});
  if (type == 1 && needle) needle->setRotation(Quaternion::identity());
  show(onCompass, isCompass);
  show(offCompass, !isCompass);
}

void _Map::colourButtons(int type) {
  if (type < 0 || type > 2) return;
  paint(button_staticMap, type == 0 ? activeColor : kGrey);
  paint(button_compass, type == 1 ? activeColor : kGrey);
  paint(button_rotateMap, type == 2 ? activeColor : kGrey);
}

void _Map::update() {
  if (!isCompass) return;
  if (engine().sensors().hasCompass()) engine().requestFrame();  // the heading moves the needle
  head0 = head;
  head = engine().sensors().compassTrueHeading();
  if (typeCompass == 2 && mapCamera) mapCamera->setLocalEulerAngles({0, 0, 90 - head});
  if ((typeCompass == 1 || typeCompass == 2) && needle) {
    // 2 % of the way from the last frame's heading to this one's: a damped needle, not an average.
    needle->setRotation(slerp(Quaternion::euler(0, head0, 0), Quaternion::euler(0, head, 0), 0.02f));
  }
}

void _Map::set_Earth_and_Cameras_pos() {
  const float lat = engine().settings().getFloat(keys::c_lat, 0);
  const float lon = engine().settings().getFloat(keys::c_lon, 0);
  if (lat == lat_last && lon == lon_last) return;
  // Returns before lat_last and lon_last are written, so a later call with the globe set still
  // turns it.
  if (!earth || !earth_base) return;
  // Each turn starts from the same neutral pose, not from the previous place.
  earth_base->setPosition({0, 0, 0});
  earth_base->setRotation(Quaternion::identity());
  earth->setRotation(Quaternion::identity());
  Tweens& tweens = engine().tweens();
  tweens.rotateLocal(*earth, {0, lon, 0}, move_time);
  // Latitude 35 tilts by 55 degrees, the pole by 0.
  tweens.rotateLocal(*earth_base, {0, 0, 90 - lat}, move_time);
  tweens.move(*earth_base, {0, -63, 0}, move_time, Ease::InOutSine);
  lat_last = lat;
  lon_last = lon;
}

}  // namespace nocturo
