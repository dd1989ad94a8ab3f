#pragma once
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.hpp"
#include "ephemeris/LunarPhaseSearch.hpp"
#include "ephemeris/SunDay.hpp"

namespace nocturo {

// One local day of the moon's month.
struct MoonMonthDay {
  DateTime start;                       // local midnight, in UTC
  float illuminated = NAN;              // 0..1 at local noon; NaN without data
  float rate = NAN;                     // phase rate at local noon
  std::optional<DateTime> rise, set;    // UTC, first of the day; empty when none that day
  std::optional<DateTime> phaseMoment;  // a new, quarter or full moon that falls on the day
  std::string phaseEvent;               // its name ("Full moon"…), empty without one
};

struct MoonMonth {
  int year = 0, month = 0;
  std::vector<MoonMonthDay> days;
  bool complete = true;  // every sample had data
};

// What the month is computed from, each empty without data: the moon's height above the
// convention's horizon (degrees), its east elongation (degrees), its lit fraction (0..1).
struct MoonSamplers {
  SunElevationSampler height;
  ElongationSampler elongation;
  std::function<std::optional<float>(const DateTime&)> illuminated;
};

// The local calendar month at the offset zisa (seconds): each day scanned minute by minute
// for the moon's first rise and set, as the sun's day is, its lit fraction at noon, and the
// principal phases found on the series, each on the local day it falls on.
MoonMonth moonMonth(int year, int month, float zisa, const MoonSamplers& samplers);

// One such day from its local midnight (in UTC), without its phase event.
MoonMonthDay moonDay(const DateTime& start, const MoonSamplers& samplers, bool* complete = nullptr);

struct PhaseMoment {
  DateTime utc;
  const char* name;  // "New moon", "First quarter", "Full moon", "Last quarter"
};
// The principal phases from `from` up to before `to`, in time order.
std::vector<PhaseMoment> principalPhases(const DateTime& from, const DateTime& to, const ElongationSampler& elongation);

// "2026-05" → year and month; empty for any other form or a month out of 1..12.
std::optional<std::pair<int, int>> parseYearMonth(const std::string& text);

}  // namespace nocturo
