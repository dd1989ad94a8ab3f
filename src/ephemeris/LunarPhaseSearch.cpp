#include "ephemeris/LunarPhaseSearch.hpp"

#include <cmath>

namespace nocturo {
namespace {

// How far the elongation is past the wanted one, degrees in −180..180: it rises through 0
// at the phase's moment.
std::optional<float> pastBy(const ElongationSampler& sample, const DateTime& m, float elongation) {
  const std::optional<float> e = sample(m);
  if (!e) return std::nullopt;
  float d = *e - elongation;
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

// The moment between `before` (elongation short of the phase) and `after` (past it), to
// the second.
std::optional<DateTime> halve(DateTime before, DateTime after, float elongation, const ElongationSampler& sample) {
  while ((after - before).ticks > TimeSpan::ticksPerSecond) {
    const DateTime mid = before.addTicks((after - before).ticks / 2);
    const std::optional<float> d = pastBy(sample, mid, elongation);
    if (!d) return std::nullopt;
    (*d < 0 ? before : after) = mid;
  }
  return after;
}

}  // namespace

std::optional<DateTime> findLunarPhase(const DateTime& from, int direction, float elongation,
                                       const ElongationSampler& sample, double maxDays) {
  const int steps = static_cast<int>(std::ceil(maxDays * 24));
  std::optional<float> previous = pastBy(sample, from, elongation);
  if (!previous) return std::nullopt;
  DateTime at = from;
  for (int i = 1; i <= steps; ++i) {
    const DateTime next = from.addTicks(direction * i * TimeSpan::ticksPerHour);
    const std::optional<float> d = pastBy(sample, next, elongation);
    if (!d) return std::nullopt;
    const DateTime earlier = direction > 0 ? at : next, later = direction > 0 ? next : at;
    const float dEarlier = direction > 0 ? *previous : *d, dLater = direction > 0 ? *d : *previous;
    // A rise through 0, not the jump from +180 to −180 on the far side of the month.
    if (dEarlier < 0 && dLater >= 0 && dLater - dEarlier < 90.0f) return halve(earlier, later, elongation, sample);
    previous = d;
    at = next;
  }
  return std::nullopt;
}

}  // namespace nocturo
