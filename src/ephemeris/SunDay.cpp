#include "ephemeris/SunDay.hpp"

#include <cmath>

namespace nocturo {

std::array<float, kSunHeights> sunDayHeights(float horizon) { return {-18.0f, -12.0f, -6.0f, -4.0f, horizon, 6.0f}; }

DateTime localMidnightUtc(const DateTime& utc, float zisaSec) {
  const DateTime local = utc.addSeconds(zisaSec);
  const int64_t intoDay = local.ticks() % TimeSpan::ticksPerDay;
  return DateTime::fromTicks(local.ticks() - intoDay).addSeconds(-zisaSec);
}

DayCrossings scanDay(const DateTime& start, const std::vector<float>& heights, const SunElevationSampler& sample) {
  constexpr int kMinutes = 24 * 60;
  DayCrossings day;
  day.rising.resize(heights.size());
  day.setting.resize(heights.size());
  day.minuteElevations.assign(kMinutes + 1, NAN);
  std::optional<float> previous;
  for (int i = 0; i <= kMinutes; ++i) {
    const DateTime m = start.addTicks(i * TimeSpan::ticksPerMinute);
    const std::optional<float> e = sample(m);
    if (!e) {
      day.complete = false;
      previous.reset();  // a gap in the data hides whatever crossed inside it
      continue;
    }
    day.minuteElevations[i] = *e;
    if (previous) {
      for (size_t h = 0; h < heights.size(); ++h) {
        if (!day.rising[h] && *previous < heights[h] && *e >= heights[h]) day.rising[h] = m;
        if (!day.setting[h] && *previous >= heights[h] && *e < heights[h]) day.setting[h] = m;
      }
    }
    previous = e;
  }
  return day;
}

SunDay searchSunDay(const DateTime& start, float horizon, const SunElevationSampler& sample) {
  const std::array<float, kSunHeights> heights = sunDayHeights(horizon);
  DayCrossings scan = scanDay(start, {heights.begin(), heights.end()}, sample);
  SunDay day;
  day.start = start;
  day.horizon = horizon;
  for (int h = 0; h < kSunHeights; ++h) {
    day.rising[h] = scan.rising[h];
    day.setting[h] = scan.setting[h];
  }
  day.minuteElevations = std::move(scan.minuteElevations);
  day.complete = scan.complete;
  return day;
}

SunBand sunBandOf(float elevation) {
  if (std::isnan(elevation)) return SunBand::Unknown;
  if (elevation >= 6) return SunBand::Day;
  if (elevation >= -4) return SunBand::Golden;
  if (elevation >= -6) return SunBand::Blue;
  if (elevation >= -12) return SunBand::Nautical;
  if (elevation >= -18) return SunBand::Astronomical;
  return SunBand::Night;
}

std::vector<DayBand> dayBands(const std::vector<float>& minuteElevations) {
  std::vector<DayBand> bands;
  // The last sample is the next midnight: it closes the day rather than starting a minute.
  const int minutes = static_cast<int>(minuteElevations.size()) - 1;
  for (int i = 0; i < minutes; ++i) {
    const SunBand b = sunBandOf(minuteElevations[i]);
    if (!bands.empty() && bands.back().band == b) bands.back().end = i + 1;
    else bands.push_back({i, i + 1, b});
  }
  return bands;
}

}  // namespace nocturo
