#pragma once
#include "platform/Sensors.hpp"

namespace nocturo {

// A desktop has no location service, compass or gyroscope: the location service reads as not
// enabled by the user (so the app goes straight to typed places and favourites), headings
// stay 0, and the network is taken as reachable over the local network (a failed request
// reports its own error).
class DesktopSensors final : public Sensors {
 public:
  void beginFrame() override {}
  bool locationEnabledByUser() const override { return false; }
  void startLocation() override {}
  void stopLocation() override {}
  LocationServiceStatus locationStatus() const override { return LocationServiceStatus::Stopped; }
  LocationFix lastLocation() const override { return {}; }
  void setCompassEnabled(bool) override {}
  float compassTrueHeading() const override { return 0; }
  float compassMagneticHeading() const override { return 0; }
  void setGyroscopeEnabled(bool) override {}
  NetworkReachability reachability() const override { return NetworkReachability::ViaLocalAreaNetwork; }
};

}  // namespace nocturo
