#pragma once

namespace nocturo {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct LocationFix {
  float latitude = 0;
  float longitude = 0;
  float altitude = 0;
  float horizontalAccuracy = 0;
  double timestamp = 0;  // seconds since 1970
};

// The device's sensors, as the components see them.
class Sensors {
 public:
  virtual ~Sensors() = default;
  virtual void beginFrame() = 0;

  virtual bool locationEnabledByUser() const = 0;
  virtual void startLocation() = 0;
  virtual void stopLocation() = 0;
  virtual LocationServiceStatus locationStatus() const = 0;
  virtual LocationFix lastLocation() const = 0;

  // False where the device has no compass (a desktop): the headings then stay at 0.
  virtual bool hasCompass() const = 0;
  virtual void setCompassEnabled(bool enabled) = 0;
  virtual float compassTrueHeading() const = 0;
  virtual float compassMagneticHeading() const = 0;
  virtual void setGyroscopeEnabled(bool enabled) = 0;

  virtual NetworkReachability reachability() const = 0;
};

}  // namespace nocturo
