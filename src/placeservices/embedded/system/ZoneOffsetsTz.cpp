// Zone offsets on the desktop: the system zoneinfo through the date library.
#include "placeservices/embedded/ZoneOffsets.hpp"

#include <date/tz.h>

#include <algorithm>
#include <chrono>

namespace nocturo {
namespace {

using std::chrono::seconds;

// Debian builds the date library on the compiled zoneinfo, where a period's save is only a
// daylight flag, so the standard offset is read off a neighbouring period of the other kind.
// The service calls the lower of the two offsets standard, also where the zoneinfo flags
// winter as the daylight period (Europe/Dublin's "negative" saving): so do we.
int standardOffset(const date::time_zone& zone, const date::sys_info& now, date::sys_seconds at) {
  constexpr seconds kNear{366 * 86400};
  int standard = static_cast<int>(now.offset.count());
  const bool daylight = now.save != std::chrono::minutes{0};
  auto consider = [&](date::sys_seconds moment) {
    if (moment < at - kNear || moment > at + kNear) return;
    const date::sys_info other = zone.get_info(moment);
    if ((other.save != std::chrono::minutes{0}) != daylight)
      standard = std::min(standard, static_cast<int>(other.offset.count()));
  };
  consider(now.begin - seconds{1});
  consider(now.end);
  return standard;
}

}  // namespace

std::optional<ZoneOffsets> zoneOffsetsAt(const std::string& zoneName, int64_t unixSeconds) {
  try {
    const date::time_zone* zone = date::locate_zone(zoneName);
    const date::sys_seconds at{seconds{unixSeconds}};
    const date::sys_info info = zone->get_info(at);
    const int total = static_cast<int>(info.offset.count());
    const int raw = standardOffset(*zone, info, at);
    return ZoneOffsets{raw, total - raw, info.abbrev};
  } catch (const std::exception&) {
    return std::nullopt;  // unknown zone, or no readable zoneinfo
  }
}

std::optional<int> zoneTotalOffsetAt(const std::string& zoneName, int64_t unixSeconds) {
  try {
    return static_cast<int>(date::locate_zone(zoneName)->get_info(date::sys_seconds{seconds{unixSeconds}}).offset.count());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace nocturo
