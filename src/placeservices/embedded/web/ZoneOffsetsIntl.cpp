// Zone offsets in the browser, which has no zoneinfo of its own to read: the local time that
// Intl.DateTimeFormat prints for the instant in the zone, read back as an offset.
#include <emscripten.h>

#include <array>

#include "placeservices/embedded/ZoneOffsetFields.hpp"
#include "placeservices/embedded/ZoneOffsets.hpp"

// The parts of formatToParts as "type=value" lines into `out`; -1 for a zone Intl does not
// know. A formatter per zone is kept, as making one costs far more than using it.
// clang-format off
EM_JS(int, nocturo_zone_parts, (const char* zone, double milliseconds, char* out, int capacity), {
  var formats = Module.nocturoZoneFormats || (Module.nocturoZoneFormats = new Map());
  var name = UTF8ToString(zone);
  if (!formats.has(name)) {
    var format = null;
    try {
      format = new Intl.DateTimeFormat('en-US-u-ca-gregory-nu-latn', {
        timeZone: name, hourCycle: 'h23', era: 'short', year: 'numeric', month: 'numeric', day: 'numeric',
        hour: 'numeric', minute: 'numeric', second: 'numeric', timeZoneName: 'short'});
    } catch (e) {
      format = null;  // a RangeError: no such zone
    }
    formats.set(name, format);
  }
  var f = formats.get(name);
  if (!f) return -1;
  var text = f.formatToParts(new Date(milliseconds)).map(function(p) { return p.type + '=' + p.value; }).join('\n');
  return stringToUTF8(text, out, capacity);
});
// clang-format on

namespace nocturo {
namespace {

constexpr int64_t kWeek = 7 * 86400;
// A year either side in weeks: every saving of the zoneinfo lasts longer than a week (Morocco's
// Ramadan month is the shortest), so each period of the year is seen on each side.
constexpr int kWeeks = 53;

std::optional<FormattedOffset> formattedAt(const std::string& zone, int64_t unixSeconds) {
  std::array<char, 256> parts{};
  const int length = nocturo_zone_parts(zone.c_str(), static_cast<double>(unixSeconds) * 1000.0, parts.data(),
                                        static_cast<int>(parts.size()));
  if (length < 0) return std::nullopt;
  return offsetFromFormattedParts(std::string_view(parts.data(), static_cast<size_t>(length)), unixSeconds);
}

}  // namespace

std::optional<int> zoneTotalOffsetAt(const std::string& zone, int64_t unixSeconds) {
  const auto now = formattedAt(zone, unixSeconds);
  if (!now) return std::nullopt;
  return now->seconds;
}

std::optional<ZoneOffsets> zoneOffsetsAt(const std::string& zone, int64_t unixSeconds) {
  const auto now = formattedAt(zone, unixSeconds);
  if (!now) return std::nullopt;
  std::vector<int> before, after;
  for (int week = 1; week <= kWeeks; ++week) {
    if (const auto b = formattedAt(zone, unixSeconds - week * kWeek)) before.push_back(b->seconds);
    if (const auto a = formattedAt(zone, unixSeconds + week * kWeek)) after.push_back(a->seconds);
  }
  const int raw = standardOffsetAmong(now->seconds, before, after);
  return ZoneOffsets{raw, now->seconds - raw, now->abbreviation};
}

}  // namespace nocturo
