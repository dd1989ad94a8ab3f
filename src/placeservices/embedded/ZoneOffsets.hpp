#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace nocturo {

// The offsets of an IANA zone at a moment, split the way the Time Zone web service splits them.
struct ZoneOffsets {
  int rawOffset = 0;  // seconds, the standard offset from UTC
  int dstOffset = 0;  // seconds of daylight saving in force; total = raw + dst
  std::string abbreviation;  // "EST", "ACDT", "+0545"
};

// The build's zone database answers them: the system zoneinfo through the date library on the
// desktop (system/), the browser's Intl (web/). Nothing when the zone is unknown or the
// database cannot be read.
std::optional<ZoneOffsets> zoneOffsetsAt(const std::string& zone, int64_t unixSeconds);
// The total alone (raw + dst), all that a local time needs, which costs one lookup where the
// split costs several (the browser's).
std::optional<int> zoneTotalOffsetAt(const std::string& zone, int64_t unixSeconds);

}  // namespace nocturo
