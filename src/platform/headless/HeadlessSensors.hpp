/*
 * Stands in for device sensors with values that a test sets and the engine reads back. Most
 * setters take effect at once, while the location status moves only through startLocation(),
 * beginFrame() and stopLocation(). The compass and gyroscope switches are merely recorded, so that
 * a test can check what the engine asked for.
 */
#pragma once
#include <deque>

#include "platform/Sensors.hpp"

namespace nocturo {

// Scripted sensors. After startLocation() the location status walks the scripted sequence,
// one entry per frame, and then stays at its last entry.
class HeadlessSensors final : public Sensors {
 public:
  void setLocationEnabledByUser(bool enabled) { enabledByUser_ = enabled; }
  // Takes effect at the next startLocation(), which copies the script; a sequence already running
  // is not changed.
  void scriptLocationStatus(std::deque<LocationServiceStatus> sequence) { script_ = std::move(sequence); }
  // The fix is independent of the status: lastLocation() returns it even before the status reaches
  // Running.
  void setLastLocation(LocationFix fix) { fix_ = fix; }
  void setCompass(float trueHeading, float magneticHeading) {
    trueHeading_ = trueHeading;
    magneticHeading_ = magneticHeading;
  }
  void setHasCompass(bool has) { hasCompass_ = has; }
  void setReachability(NetworkReachability r) { reachability_ = r; }
  bool compassEnabled() const { return compassEnabled_; }
  bool gyroscopeEnabled() const { return gyroEnabled_; }
  bool locationStarted() const { return started_; }

  void beginFrame() override;
  // Only reported to the caller; startLocation() does not consult it.
  bool locationEnabledByUser() const override { return enabledByUser_; }
  void startLocation() override;
  void stopLocation() override;
  LocationServiceStatus locationStatus() const override { return status_; }
  LocationFix lastLocation() const override { return fix_; }
  bool hasCompass() const override { return hasCompass_; }
  void setCompassEnabled(bool enabled) override { compassEnabled_ = enabled; }
  float compassTrueHeading() const override { return trueHeading_; }
  float compassMagneticHeading() const override { return magneticHeading_; }
  void setGyroscopeEnabled(bool enabled) override { gyroEnabled_ = enabled; }
  NetworkReachability reachability() const override { return reachability_; }

 private:
  bool enabledByUser_ = false;
  bool started_ = false;
  // With this default, the status is Initializing after startLocation() and after the first
  // beginFrame(), and Running from the second on.
  std::deque<LocationServiceStatus> script_{LocationServiceStatus::Initializing, LocationServiceStatus::Running};
  // The entries still to come in the current run; empty while stopped.
  std::deque<LocationServiceStatus> pending_;
  LocationServiceStatus status_ = LocationServiceStatus::Stopped;
  LocationFix fix_;
  float trueHeading_ = 0, magneticHeading_ = 0;
  bool hasCompass_ = true, compassEnabled_ = false, gyroEnabled_ = false;
  NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
};

}  // namespace nocturo
