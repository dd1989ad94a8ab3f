#include "placeservices/embedded/ZoneReferencePoints.hpp"

namespace nocturo {

// Debian's tzdata keeps its tables beside the compiled zones.
const std::vector<ZoneReferencePoint>& systemZoneReferencePoints() {
  static const std::vector<ZoneReferencePoint> points = readZoneReferencePoints("/usr/share/zoneinfo");
  return points;
}

}  // namespace nocturo
