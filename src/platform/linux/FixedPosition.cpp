#include "platform/linux/FixedPosition.hpp"

#include <charconv>
#include <cmath>

namespace nocturo {
namespace {

std::string trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::optional<double> degrees(const std::string& text, double limit) {
  const std::string t = trimmed(text);
  double value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole text must be consumed, so "12N" fails. The finite check matters because from_chars
  // accepts "nan", which would pass the limit comparison.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value) || std::fabs(value) > limit)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<LocationFix> parseFixedPosition(const std::string& text) {
  // Splits at the first comma; a second one ends up in the longitude text and makes it fail.
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto lat = degrees(text.substr(0, comma), 90);
  const auto lon = degrees(text.substr(comma + 1), 180);
  if (!lat || !lon) return std::nullopt;
  LocationFix fix;
  fix.latitude = static_cast<float>(*lat);
  fix.longitude = static_cast<float>(*lon);
  return fix;
}

std::optional<LocationFix> installedFixedPosition(const InstallationSettings& settings) {
  if (settings.gps.empty()) return std::nullopt;
  auto fix = parseFixedPosition(settings.gps);
  if (!fix)
    settings.reportUnusable("gps", "(\"" + settings.gps.substr(0, 80) + "\") is not LAT,LON in degrees, latitude within "
                            "±90 and longitude within ±180", "the desktop's location service is asked");
  return fix;
}

}  // namespace nocturo
