#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Sensors.hpp"

typedef struct _GMainContext GMainContext;

namespace nocturo {

class GeoClueLocation;

struct LinuxSensorsOptions {
  // A fixed position (installation setting "gps" or --gps) wins over the location service.
  std::optional<LocationFix> fixedPosition;
  bool useGeoClue = true;
  std::string desktopId = "nocturo";  // the name GeoClue and its agent know the app by
};

// The sensors of a Linux desktop. Location: the fixed position when one is given (initializing
// for one frame after start, then running); otherwise GeoClue2 where the system runs it; else
// disabled by the user, as when GeoClue refuses the app. No compass or gyroscope: headings read
// 0. Reachability from GLib's network monitor. The GLib main context that carries GeoClue's
// replies is pumped in beginFrame(), on the main thread.
class LinuxSensors final : public Sensors {
 public:
  explicit LinuxSensors(LinuxSensorsOptions options = {});
  ~LinuxSensors() override;
  LinuxSensors(const LinuxSensors&) = delete;
  LinuxSensors& operator=(const LinuxSensors&) = delete;

  void beginFrame() override;
  bool locationEnabledByUser() const override;
  void startLocation() override;
  void stopLocation() override;
  LocationServiceStatus locationStatus() const override;
  LocationFix lastLocation() const override;
  bool hasCompass() const override { return false; }
  void setCompassEnabled(bool) override {}
  float compassTrueHeading() const override { return 0; }
  float compassMagneticHeading() const override { return 0; }
  void setGyroscopeEnabled(bool) override {}
  NetworkReachability reachability() const override;

 private:
  GMainContext* context_;
  std::optional<LocationFix> fixed_;
  LocationServiceStatus fixedStatus_ = LocationServiceStatus::Stopped;
  std::unique_ptr<GeoClueLocation> geoClue_;
};

// The network monitor's view as the sensors report it: no internet beyond the local network
// counts as unreachable.
NetworkReachability reachabilityFrom(bool networkAvailable, bool onlyLocalConnectivity);

}  // namespace nocturo
