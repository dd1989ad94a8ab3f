#pragma once
#include <optional>
#include <string>

#include "ephemeris/MoonState.hpp"
#include "ephemeris/SunDay.hpp"
#include "platform/Json.hpp"

namespace nocturo {

// A moment as the reports give it: {"utc", "local"} (local at the offset zisa, in seconds),
// null for none.
JsonValue momentJson(const std::optional<DateTime>& utc, float zisa);
// The report's "sun_day": the local day's dawns, rise, set and dusks ({"utc", "local"}, null
// for a height the sun does not cross that day) and its blue and golden hours.
JsonValue sunDayJson(const SunDay& day, float zisa);
// The report's "moon_state": phase in words, illuminated per cent, age, distance, diameter
// and the near-perigee full moon.
JsonValue moonStateJson(const MoonState& state);
// The same as the text report's closing lines: the sun's day as the strip's table, the moon's
// state as the page words it, and the rise/set convention.
std::string skyDayText(const std::optional<SunDay>& day, const std::optional<MoonState>& state, float zisa,
                       const std::string& riseSet);

}  // namespace nocturo
