#include "placeservices/PlaceTime.hpp"

#include "settings/SettingsKeys.hpp"
#include "placeservices/embedded/ZoneOffsets.hpp"
#include "platform/StoredSettings.hpp"

namespace nocturo {
namespace {

int64_t unixSeconds(const DateTime& utc) {
  const int64_t ticks = (utc - DateTime::utc(1970, 1, 1)).ticks;
  // Floor, so that a moment before 1970 still falls in the second it belongs to.
  return ticks >= 0 ? ticks / TimeSpan::ticksPerSecond : -((-ticks + TimeSpan::ticksPerSecond - 1) / TimeSpan::ticksPerSecond);
}

}  // namespace

std::optional<int> zoneOffsetAt(const std::string& zone, const DateTime& utc) {
  if (zone.empty()) return std::nullopt;
  return zoneTotalOffsetAt(zone, unixSeconds(utc));
}

float localOffsetAt(const StoredSettings& settings, const DateTime& utc) {
  if (const std::optional<int> offset = zoneOffsetAt(settings.getString(keys::c_zone, ""), utc))
    return static_cast<float>(*offset);
  return settings.getFloat(keys::zisa_sec, 0);
}

DateTime localTimeAt(const StoredSettings& settings, const DateTime& utc) {
  return utc.addSeconds(localOffsetAt(settings, utc));
}

DateTime utcOfLocalTime(const StoredSettings& settings, const DateTime& local) {
  // Two rounds settle it: the offset of a first guess, then the offset at the moment that
  // guess gives. Only near a change do the two differ.
  DateTime utc = local.addSeconds(-localOffsetAt(settings, local));
  utc = local.addSeconds(-localOffsetAt(settings, utc));
  return utc;
}

}  // namespace nocturo
