#include "ephemeris/SunDay.hpp"

#include <cmath>

namespace nocturo {

std::array<float, kSunHeights> sunDayHeights(float horizon) { return {-18.0f, -12.0f, -6.0f, -4.0f, horizon, 6.0f}; }

DateTime localMidnightUtc(const DateTime& utc, float zisaSec) {
  const DateTime local = utc.addSeconds(zisaSec);
  const int64_t intoDay = local.ticks() % TimeSpan::ticksPerDay;
  return DateTime::fromTicks(local.ticks() - intoDay).addSeconds(-zisaSec);
}

SunDay searchSunDay(const DateTime& start, float horizon, const SunElevationSampler& sample) {
  constexpr int kMinutes = 24 * 60;
  SunDay day;
  day.start = start;
  day.horizon = horizon;
  day.minuteElevations.assign(kMinutes + 1, NAN);
  const std::array<float, kSunHeights> heights = sunDayHeights(horizon);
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
      for (int h = 0; h < kSunHeights; ++h) {
        if (!day.rising[h] && *previous < heights[h] && *e >= heights[h]) day.rising[h] = m;
        if (!day.setting[h] && *previous >= heights[h] && *e < heights[h]) day.setting[h] = m;
      }
    }
    previous = e;
  }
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
