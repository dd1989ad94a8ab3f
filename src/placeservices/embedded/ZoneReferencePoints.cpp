#include "placeservices/embedded/ZoneReferencePoints.hpp"

#include <charconv>
#include <set>

#include "core/Files.hpp"
#include "placeservices/embedded/Gazetteer.hpp"

namespace nocturo {
namespace {

bool digitsOf(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// "+4230" or "-0740023": sign, degrees of `degreeDigits`, minutes, and seconds when given.
std::optional<double> angle(std::string_view text, size_t degreeDigits) {
  if (text.size() != 1 + degreeDigits + 2 && text.size() != 1 + degreeDigits + 4) return std::nullopt;
  if (text[0] != '+' && text[0] != '-') return std::nullopt;
  int degrees = 0, minutes = 0, seconds = 0;
  if (!digitsOf(text.substr(1, degreeDigits), degrees) || !digitsOf(text.substr(1 + degreeDigits, 2), minutes) ||
      (text.size() > 3 + degreeDigits && !digitsOf(text.substr(3 + degreeDigits), seconds)))
    return std::nullopt;
  if (minutes >= 60 || seconds >= 60) return std::nullopt;
  const double value = degrees + minutes / 60.0 + seconds / 3600.0;
  return text[0] == '-' ? -value : value;
}

std::optional<ZoneReferencePoint> pointOf(const std::string& line) {
  if (line.empty() || line[0] == '#') return std::nullopt;
  const size_t tab1 = line.find('\t');
  const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
  if (tab2 == std::string::npos) return std::nullopt;
  const std::string coordinates = line.substr(tab1 + 1, tab2 - tab1 - 1);
  const size_t split = coordinates.find_first_of("+-", 1);
  if (split == std::string::npos) return std::nullopt;
  const auto lat = angle(std::string_view(coordinates).substr(0, split), 2);
  const auto lon = angle(std::string_view(coordinates).substr(split), 3);
  const size_t tab3 = line.find('\t', tab2 + 1);
  std::string zone = line.substr(tab2 + 1, tab3 == std::string::npos ? std::string::npos : tab3 - tab2 - 1);
  if (!lat || !lon || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180 || zone.empty()) return std::nullopt;
  return ZoneReferencePoint{*lat, *lon, std::move(zone)};
}

}  // namespace

std::vector<ZoneReferencePoint> parseZoneTable(const std::string& text) {
  std::vector<ZoneReferencePoint> points;
  for (const std::string& line : splitLines(text))
    if (auto point = pointOf(line)) points.push_back(std::move(*point));
  return points;
}

std::vector<ZoneReferencePoint> readZoneReferencePoints(const std::string& directory) {
  std::vector<ZoneReferencePoint> all;
  std::set<std::string> seen;
  for (const char* name : kZoneTableFiles) {
    auto text = Files::readText(Files::join(directory, name), 1 << 20);
    if (!text) continue;
    for (ZoneReferencePoint& p : parseZoneTable(*text))
      if (seen.insert(p.zone).second) all.push_back(std::move(p));
  }
  return all;
}

std::optional<NearestZonePoint> nearestZonePoint(const std::vector<ZoneReferencePoint>& points, double latitude,
                                                 double longitude) {
  std::optional<NearestZonePoint> best;
  for (const ZoneReferencePoint& p : points) {
    const double km = greatCircleKilometres(latitude, longitude, p.latitude, p.longitude);
    if (!best || km < best->kilometres) best = NearestZonePoint{&p, km};
  }
  return best;
}

}  // namespace nocturo
