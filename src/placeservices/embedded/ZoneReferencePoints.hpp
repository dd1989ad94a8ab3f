#pragma once
#include <optional>
#include <string>
#include <vector>

namespace nocturo {

// Where a zone of the system zone database is reckoned from: the principal location its table
// gives (Pacific/Chatham at 43°57′ S, 176°33′ W). Islands and stations far from every town of
// the gazetteer have a zone of their own, and this is how one finds it.
struct ZoneReferencePoint {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  std::string zone;      // "Pacific/Chatham"
};

// Lines of zone1970.tab or zone.tab: country codes, ISO 6709 coordinates (±DDMM±DDDMM or
// ±DDMMSS±DDDMMSS), the zone, a comment; "#" lines and lines of another shape are skipped.
std::vector<ZoneReferencePoint> parseZoneTable(const std::string& text);

// The system's zone1970.tab and, for zones it folds into another country's (Antarctica/McMurdo
// keeps New Zealand time, listed under Pacific/Auckland), zone.tab; each zone once. Read on
// the first call; empty when neither file can be read.
const std::vector<ZoneReferencePoint>& systemZoneReferencePoints();

struct NearestZonePoint {
  const ZoneReferencePoint* point;
  double kilometres;
};
std::optional<NearestZonePoint> nearestZonePoint(const std::vector<ZoneReferencePoint>& points, double latitude,
                                                 double longitude);

}  // namespace nocturo
