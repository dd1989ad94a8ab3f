#pragma once
#include <optional>
#include <string>

#include "core/DateTime.hpp"

namespace nocturo {

class StoredSettings;

// The offset of an IANA zone's local time from UTC at a moment, seconds, summer time included,
// from the system zone database; empty for a zone it does not know.
std::optional<int> zoneOffsetAt(const std::string& zone, const DateTime& utc);

// The shown place's local time. A place whose zone is known ("c_zone") gets the offset in force
// at each moment shown, so that a summer date seen in winter, or a rise before a change of the
// clocks and a set after it, each read as the place's clocks read then. A place without a zone
// (the offline longitude estimate, a store from before zones were kept) keeps its one fixed
// offset, "zisa_sec".
float localOffsetAt(const StoredSettings& settings, const DateTime& utc);
DateTime localTimeAt(const StoredSettings& settings, const DateTime& utc);
// The UTC moment at which the place's clocks show a local time. A local time they skip or show
// twice (in the hour of a change) maps to one of the moments around it.
DateTime utcOfLocalTime(const StoredSettings& settings, const DateTime& local);

}  // namespace nocturo
