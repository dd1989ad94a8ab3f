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

// The zone tables of a directory, in this order: zone1970.tab and, for zones it folds into
// another country's (Antarctica/McMurdo keeps New Zealand time, listed under Pacific/Auckland),
// zone.tab.
inline constexpr const char* kZoneTableFiles[] = {"zone1970.tab", "zone.tab"};
// The points of a directory's zone tables, each zone once; empty when neither can be read.
std::vector<ZoneReferencePoint> readZoneReferencePoints(const std::string& directory);
// The build's zone tables, read on the first call: the system's (/usr/share/zoneinfo) on the
// desktop, those shipped with the app in the browser.
const std::vector<ZoneReferencePoint>& systemZoneReferencePoints();

struct NearestZonePoint {
  const ZoneReferencePoint* point;
  double kilometres;
};
std::optional<NearestZonePoint> nearestZonePoint(const std::vector<ZoneReferencePoint>& points, double latitude,
                                                 double longitude);

}  // namespace nocturo
