#include "ephemeris/RiseSetSearch.hpp"

namespace nocturo {
namespace {

bool crossed(float atTarget, float now) { return (atTarget > 0 && now < 0) || (atTarget < 0 && now > 0); }

// One direction of the search: sign +1 forward, −1 backward.
void searchDirection(const DateTime& base, Elevations e0, int sign, const ElevationSampler& sample,
                     DateTime& sunFound, DateTime& moonFound, int& samples) {
  bool sunDone = false, moonDone = false;
  // One minute in single precision, accumulated as the app has always done: 1441 samples whose
  // last offset is 23.999805 h.
  constexpr float kMinute = 0.016666668f;
  for (float a = 0; a <= 24.0f; a += kMinute) {
    const DateTime m = base.addHours(sign * static_cast<double>(a));
    ++samples;
    const std::optional<Elevations> r = sample(m);
    if (!r) continue;  // no data for this moment: no crossing can be seen there
    if (!sunDone && crossed(e0.sun, r->sun)) {
      sunFound = m;
      sunDone = true;
    }
    if (!moonDone && crossed(e0.moon, r->moon)) {
      moonFound = m;
      moonDone = true;
    }
    if (sunDone && moonDone) return;
  }
}

}  // namespace

Crossings searchCrossings(const DateTime& target, Elevations atTarget, const ElevationSampler& sample) {
  Crossings c{target, target, target, target, 0};
  const DateTime base = DateTime::fromTicks(target.ticks() - target.ticks() % TimeSpan::ticksPerMinute, target.kind());
  searchDirection(base, atTarget, +1, sample, c.sunAfter, c.moonAfter, c.samples);
  searchDirection(base, atTarget, -1, sample, c.sunBefore, c.moonBefore, c.samples);
  return c;
}

float crossingRate(const DateTime& target, const DateTime& before, const DateTime& after) {
  const double span = (after - before).totalMinutes();
  const double position = (target - before).totalMinutes();
  if (span == 0 && position != 0) return 0;
  return static_cast<float>(position) / static_cast<float>(span);
}

}  // namespace nocturo
