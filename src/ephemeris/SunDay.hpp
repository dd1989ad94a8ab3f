#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/DateTime.hpp"

namespace nocturo {

// The heights of the sun's centre (degrees) that mark its day, lowest first: the three
// dawns and dusks, the line between blue and golden hour, the horizon of rise and set, and
// the top of golden hour. The horizon is the convention's (0 geometric, −0.833 almanac).
enum class SunHeight { Astronomical, Nautical, Civil, BlueGolden, Horizon, GoldenTop };
inline constexpr int kSunHeights = 6;
std::array<float, kSunHeights> sunDayHeights(float horizon);

// The moments one local calendar day reaches each height: rising in the morning, falling in
// the evening, in UTC on whole minutes of the day's start. Empty where the sun does not cross
// that height on the day (it stays above or below it), or where the files hold no data.
struct SunDay {
  DateTime start;  // local midnight, in UTC
  float horizon = 0;
  std::array<std::optional<DateTime>, kSunHeights> rising, setting;
  // The sun's centre each minute of the day, 1441 samples from midnight to midnight; NaN
  // where the files hold no data.
  std::vector<float> minuteElevations;
  bool complete = true;  // every sample had data

  const std::optional<DateTime>& rise(SunHeight h) const { return rising[static_cast<int>(h)]; }
  const std::optional<DateTime>& set(SunHeight h) const { return setting[static_cast<int>(h)]; }
};

// The sun's elevation at a moment (degrees, geometric centre); empty without data.
using SunElevationSampler = std::function<std::optional<float>(const DateTime&)>;

// Local midnight of the calendar day a UTC moment falls on at the given offset, in UTC.
DateTime localMidnightUtc(const DateTime& utc, float zisaSec);

// The first rising and the first falling crossing of each of some heights over one day's
// 1441 minutes from its start, and the samples themselves (NaN without data).
struct DayCrossings {
  std::vector<std::optional<DateTime>> rising, setting;
  std::vector<float> minuteElevations;
  bool complete = true;
};
DayCrossings scanDay(const DateTime& start, const std::vector<float>& heights, const SunElevationSampler& sample);

// Scans the day minute by minute from its start, as the rise/set search does: a crossing is
// the first sample on the other side of the height, up to a minute after the true one. The
// first crossing of each kind counts (a polar evening may rise again before midnight).
SunDay searchSunDay(const DateTime& start, float horizon, const SunElevationSampler& sample);

// What colour of sky a height of the sun's centre gives, darkest first.
enum class SunBand { Unknown, Night, Astronomical, Nautical, Blue, Golden, Day };
SunBand sunBandOf(float elevation);

// A run of whole minutes [first, end) of the day in one band.
struct DayBand {
  int first, end;
  SunBand band;
};
std::vector<DayBand> dayBands(const std::vector<float>& minuteElevations);

}  // namespace nocturo
