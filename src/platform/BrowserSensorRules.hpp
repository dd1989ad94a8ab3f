#pragma once
#include <cmath>
#include <string>

#include "platform/Sensors.hpp"

namespace nocturo {

// How the browser's sensor readings become the platform's, as plain functions so that a
// native test can check them (platform/web has only the glue); header-only, so that no
// library stands between the two.

// Degrees in [0, 360).
inline float wrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  return wrapped >= 360.0 ? 0.0f : static_cast<float>(wrapped);
}

// The compass heading of the top of the screen, clockwise from north, from an orientation
// event: `deviceorientationabsolute` gives alpha, the device's turn counter-clockwise from
// north (heading = 360 − alpha); Safari gives webkitCompassHeading, already clockwise. Both
// are of the device's top edge; a screen turned by screenAngle (screen.orientation.angle,
// counter-clockwise) shows its top that much further round.
inline float headingFromAlpha(double alpha, double screenAngle) { return wrapDegrees(360.0 - alpha + screenAngle); }
inline float headingFromWebkitCompass(double webkitCompassHeading, double screenAngle) {
  return wrapDegrees(webkitCompassHeading + screenAngle);
}

// GeolocationPositionError codes, and what each leaves the location service in. A refusal and
// an unavailable position fail (the app then says so); a time-out of the browser's own leaves
// it initializing, so that the app's own GPS wait decides when to give up, as with a fix that
// is slow to come on any other device.
enum class GeolocationError { PermissionDenied = 1, PositionUnavailable = 2, Timeout = 3 };
inline LocationServiceStatus statusAfterGeolocationError(int code, LocationServiceStatus now) {
  switch (static_cast<GeolocationError>(code)) {
    case GeolocationError::PermissionDenied:
    case GeolocationError::PositionUnavailable: return LocationServiceStatus::Failed;
    case GeolocationError::Timeout: return now;
  }
  return LocationServiceStatus::Failed;
}

// navigator.onLine, and navigator.connection.type where the browser tells it ("cellular",
// "wifi", …, or empty).
inline NetworkReachability browserReachability(bool online, const std::string& connectionType) {
  if (!online || connectionType == "none") return NetworkReachability::NotReachable;
  return connectionType == "cellular" ? NetworkReachability::ViaCarrierDataNetwork
                                      : NetworkReachability::ViaLocalAreaNetwork;
}

}  // namespace nocturo
