#pragma once
// The browser knows a zone only through Intl.DateTimeFormat: the local calendar fields it
// prints for a UTC instant. These read the offset back from them, and the standard offset from
// the offsets around the moment, where the zoneinfo would have said which period is daylight.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

struct FormattedOffset {
  int seconds = 0;           // local time − UTC
  std::string abbreviation;  // "EST"; the numeric ones as the zoneinfo writes them ("+09", "+0545")
};

// From the parts of formatToParts, one "type=value" a line (era, year, month, day, hour, minute,
// second, timeZoneName of an en-US Gregorian formatter with hourCycle h23) for the instant
// `unixSeconds`: the offset whose local time they show. Nothing for parts that are missing, out
// of range, or a day more than a day away from the instant.
std::optional<FormattedOffset> offsetFromFormattedParts(std::string_view parts, int64_t unixSeconds);

// The Intl name "GMT+5:45" as the zoneinfo's "+0545", "GMT-3" as "-03"; others as they are.
std::string zoneinfoStyleAbbreviation(std::string_view intlName);

// The standard offset of a moment whose offset is `now`, given the offsets sampled through the
// year before it and the year after it: the lowest of `now` and the offsets found on both sides.
// A saving ends and comes again, so its standard time lies on both sides, as the winter of a
// northern zone, Ireland's (which the service calls standard too) or Morocco's Ramadan do; an
// offset on one side only is a change of the standard itself, which makes no saving.
int standardOffsetAmong(int now, const std::vector<int>& before, const std::vector<int>& after);

}  // namespace nocturo
