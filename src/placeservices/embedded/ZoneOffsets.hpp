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

// From the system zoneinfo; nothing when the zone is unknown or the database cannot be read.
std::optional<ZoneOffsets> zoneOffsetsAt(const std::string& zone, int64_t unixSeconds);

}  // namespace nocturo
