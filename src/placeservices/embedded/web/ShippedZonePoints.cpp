#include "placeservices/embedded/ShippedPlaces.hpp"
#include "placeservices/embedded/ZoneReferencePoints.hpp"

namespace nocturo {

// The system's zone tables, copied beside the gazetteer table by nocturo-gazetteer.
const std::vector<ZoneReferencePoint>& systemZoneReferencePoints() {
  static const std::vector<ZoneReferencePoint> points = readZoneReferencePoints(kShippedPlacesDirectory);
  return points;
}

}  // namespace nocturo
