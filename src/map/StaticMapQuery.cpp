#include "map/StaticMapQuery.hpp"

#include <limits>

#include "core/Format.hpp"

namespace nocturo {

std::string mapTypeName(MapType type) {
  switch (type) {
    case MapType::RoadMap: return "roadmap";
    case MapType::Satellite: return "satellite";
    case MapType::Terrain: return "terrain";
    case MapType::Hybrid: return "hybrid";
  }
  return std::to_string(static_cast<int32_t>(type));
}

std::string staticMapKeyParameter(const std::string& key) { return "key=" + key + "&"; }

std::string placeText(float lat, float lon) { return formatFloat(lat) + "," + formatFloat(lon); }

std::string staticMapQuery(const std::string& qs, const StaticMapOptions& o, float lat, float lon) {
  std::string query = qs;
  // No "&" goes before "center", so a non-empty qs has to end with one, as staticMapKeyParameter
  // makes it.
  if (!o.autoLocateCenter) query += "center=" + placeText(lat, lon) + "&zoom=" + std::to_string(o.zoom);
  query += "&size=" + std::to_string(o.size) + "x" + std::to_string(o.size);
  query += std::string("&scale=") + (o.doubleResolution ? "2" : "1");
  query += "&maptype=" + mapTypeName(o.mapType);
  query += "&sensor=false";
  return query;
}

std::string staticMapUrl(const std::string& path, const std::string& query) {
  std::string base = path;
  while (!base.empty() && base.back() == '?') base.pop_back();
  std::string rest = query;
  while (!rest.empty() && rest.front() == '?') rest.erase(rest.begin());
  return base + "?" + rest;
}

int32_t requestedPixels(const StaticMapOptions& o) {
  // Multiplied in 64 bits so that doubling cannot overflow: 1,500,000,000 doubled is capped at
  // 2,147,483,647 below.
  const int64_t pixels = static_cast<int64_t>(o.size) * (o.doubleResolution ? 2 : 1);
  if (pixels <= 0) return 0;
  return pixels > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(pixels);
}

}  // namespace nocturo
