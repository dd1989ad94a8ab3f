#pragma once
#include "platform/Sensors.hpp"

namespace nocturo {

// The sensors of a phone's browser. Location from the Geolocation API (watchPosition while
// started): initializing until the first fix, then running; failed when the user refuses or
// the browser has no position; a browser time-out leaves it initializing, and the app's own
// GPS wait gives up (BrowserSensorRules.hpp). Not enabled by the user once the page's
// permission is "denied". Heading from `deviceorientationabsolute` (360 − alpha) or Safari's
// webkitCompassHeading, turned with the screen; Safari shows its motion permission only when
// asked inside a tap, so the first touchend or click on the page after the compass is turned
// on asks it (the page may also call Module.nocturoAskMotionPermission() from its own tap
// handler). No declination table: the true heading is the magnetic one. No gyroscope.
// Reachability from navigator.onLine and navigator.connection.type. The browser's callbacks
// leave their readings in the page; beginFrame() takes them in, on the main thread.
class WebSensors final : public Sensors {
 public:
  WebSensors();

  void beginFrame() override;
  bool locationEnabledByUser() const override;
  void startLocation() override;
  void stopLocation() override;
  LocationServiceStatus locationStatus() const override { return status_; }
  LocationFix lastLocation() const override { return fix_; }
  bool hasCompass() const override;
  void setCompassEnabled(bool enabled) override;
  float compassTrueHeading() const override { return heading_; }
  float compassMagneticHeading() const override { return heading_; }
  void setGyroscopeEnabled(bool) override {}
  NetworkReachability reachability() const override { return reachability_; }

 private:
  bool started_ = false;
  LocationServiceStatus status_ = LocationServiceStatus::Stopped;
  LocationFix fix_;
  double fixSeen_ = 0, errorSeen_ = 0;  // the page's counts of fixes and errors taken in
  bool refused_ = false;
  bool geolocation_ = false;
  bool headingSeen_ = false, motionPossible_ = false;
  bool compassOn_ = false;
  float heading_ = 0;
  NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
};

}  // namespace nocturo
