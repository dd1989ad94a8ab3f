#include "ephemeris/RiseSetSearch.hpp"

namespace nocturo {
namespace {

bool crossed(float atTarget, float now) { return (atTarget > 0 && now < 0) || (atTarget < 0 && now > 0); }

// One body's crossing in one direction of the search.
struct Open {
  DateTime& found;
  bool& unknown;
  bool canCross;  // an elevation of exactly 0 at the target never crosses, whatever the data
  bool done = false;
};

// One direction of the search: sign +1 forward, −1 backward.
void searchDirection(const DateTime& base, const DateTime& target, Elevations e0, int sign,
                     const ElevationSampler& sample, Open sun, Open moon, Crossings& c) {
  // The loop runs on a single-precision offset so that the sample count (1441) and the bound
  // stay those the results are pinned to; the moment of each sample is taken from the count
  // of whole minutes instead, since the float sum drifts up to 0.7 s short of the minute.
  constexpr float kMinute = 0.016666668f;
  int64_t minutes = 0;
  for (float a = 0; a <= 24.0f; a += kMinute, ++minutes) {
    const DateTime m = base.addTicks(sign * minutes * TimeSpan::ticksPerMinute);
    ++c.samples;
    const std::optional<Elevations> r = sample(m);
    if (sign > 0 && m < target) continue;
    if (!r) {
      for (Open* body : {&sun, &moon}) body->unknown = body->canCross && !body->done;
      if (sun.unknown || moon.unknown) c.firstMissing = c.firstMissing.value_or(m);
      return;
    }
    if (!sun.done && crossed(e0.sun, r->sun)) {
      sun.found = m;
      sun.done = true;
    }
    if (!moon.done && crossed(e0.moon, r->moon)) {
      moon.found = m;
      moon.done = true;
    }
    if (sun.done && moon.done) return;
  }
}

}  // namespace

Crossings searchCrossings(const DateTime& target, Elevations atTarget, const ElevationSampler& sample) {
  Crossings c{target, target, target, target, 0, {}, std::nullopt};
  const DateTime base = DateTime::fromTicks(target.ticks() - target.ticks() % TimeSpan::ticksPerMinute, target.kind());
  const bool sunCan = atTarget.sun != 0, moonCan = atTarget.moon != 0;
  searchDirection(base, target, atTarget, +1, sample, {c.sunAfter, c.unknown.sunAfter, sunCan},
                  {c.moonAfter, c.unknown.moonAfter, moonCan}, c);
  searchDirection(base, target, atTarget, -1, sample, {c.sunBefore, c.unknown.sunBefore, sunCan},
                  {c.moonBefore, c.unknown.moonBefore, moonCan}, c);
  return c;
}

float crossingRate(const DateTime& target, const DateTime& before, const DateTime& after) {
  const double span = (after - before).totalMinutes();
  const double position = (target - before).totalMinutes();
  if (span == 0 && position != 0) return 0;
  return static_cast<float>(position) / static_cast<float>(span);
}

}  // namespace nocturo
