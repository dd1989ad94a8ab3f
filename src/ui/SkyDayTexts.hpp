#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/DateTime.hpp"
#include "ephemeris/MoonState.hpp"
#include "ephemeris/RiseSetConvention.hpp"
#include "ephemeris/SunDay.hpp"

namespace nocturo {

// The texts of the phase page's sun-day strip and moon state, in local time (UTC + zisa).

// "05:45", or "none" for a height the sun does not reach or leave that day.
std::string localClock(const std::optional<DateTime>& utc, float zisa);
// One row of the strip's table: a height's name and its morning and evening times ("none"
// where the sun does not reach or leave it that day).
struct SunDayRow {
  std::string name, morning, evening;
};
inline constexpr int kSunDayRows = 6;
// Astronomical, nautical and civil twilight, blue hour, sunrise and sunset, golden hour: in
// the morning's order.
std::array<SunDayRow, kSunDayRows> sunDayRows(const SunDay& day, float zisa);
// The rows' names alone, as the strip's fixed labels show them.
const std::array<const char*, kSunDayRows>& sunDayRowNames();
// "Waxing crescent", then "23.4 % lit · 5.2 days old", then the distance and the apparent
// diameter, and the near-perigee full moon when this lunation has one, a line each.
std::string moonStateText(const MoonState& state);
// Which horizon the bars' rise and set are timed at.
std::string riseSetCaption(RiseSet convention);

}  // namespace nocturo
