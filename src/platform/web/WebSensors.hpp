#pragma once
#include "platform/Sensors.hpp"

namespace nocturo {

// The browser's sensors as far as this back end reaches them: no location, no compass, the
// network taken as reachable. The page's geolocation and orientation events come in here.
class WebSensors final : public Sensors {
 public:
  void beginFrame() override {}
  bool locationEnabledByUser() const override { return false; }
  void startLocation() override {}
  void stopLocation() override {}
  LocationServiceStatus locationStatus() const override { return LocationServiceStatus::Stopped; }
  LocationFix lastLocation() const override { return {}; }
  bool hasCompass() const override { return false; }
  void setCompassEnabled(bool) override {}
  float compassTrueHeading() const override { return 0; }
  float compassMagneticHeading() const override { return 0; }
  void setGyroscopeEnabled(bool) override {}
  NetworkReachability reachability() const override { return NetworkReachability::ViaLocalAreaNetwork; }
};

}  // namespace nocturo
