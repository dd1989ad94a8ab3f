#include "placeservices/embedded/system/SystemZonePoints.hpp"

#include "placeservices/embedded/ZoneReferencePoints.hpp"

namespace nocturo {

const std::vector<ZoneReferencePoint>& systemZoneReferencePoints() {
  static const std::vector<ZoneReferencePoint> points = readZoneReferencePoints(kSystemZoneinfoDirectory);
  return points;
}

}  // namespace nocturo
