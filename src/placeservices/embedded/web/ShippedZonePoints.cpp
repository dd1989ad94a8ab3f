#include "placeservices/embedded/ZoneReferencePoints.hpp"
#include "placeservices/embedded/web/PlacesDirectory.hpp"
#include "placeservices/embedded/web/ShippedValue.hpp"

namespace nocturo {

// The system's zone tables, copied beside the gazetteer table by nocturo-gazetteer.
const std::vector<ZoneReferencePoint>& systemZoneReferencePoints() {
  static ShippedValue<std::vector<ZoneReferencePoint>> shipped("zone tables", []() -> Result<std::vector<ZoneReferencePoint>> {
    std::vector<ZoneReferencePoint> points = readZoneReferencePoints(placesDirectory());
    if (points.empty()) return Error{std::string("none in ") + placesDirectory()};
    return points;
  });
  static const std::vector<ZoneReferencePoint> none;
  const auto* points = shipped.get();
  return points ? *points : none;
}

}  // namespace nocturo
