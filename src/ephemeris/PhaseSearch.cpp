#include "ephemeris/PhaseSearch.hpp"

namespace nocturo {
namespace {

// The signed distance of a rate from the event, in (−0.5, 0.5]: negative before the event,
// positive just after it, continuous across it. (Far from the event it jumps, which is why the
// bracket starts near the estimate and never reaches half a month from it.)
float distanceFromEvent(PhaseEvent event, float rate) {
  if (event == PhaseEvent::Full) return rate - 0.5f;
  return rate >= 0.5f ? rate - 1.0f : rate;
}

struct Sample {
  DateTime at;
  float distance;
};

std::optional<Sample> sampleAt(PhaseEvent event, const DateTime& at, const PhaseRateSampler& rateAt) {
  const std::optional<float> rate = rateAt(at);
  if (!rate || *rate != *rate) return std::nullopt;
  return Sample{at, distanceFromEvent(event, *rate)};
}

// The moon gains on the sun by a month in 29.53 days but not evenly: the mean-month estimate is
// off by up to about two days. Widening the bracket a day at a time up to four days each way
// stays well inside the half month where the distance jumps.
constexpr int kMaxWidenDays = 4;

}  // namespace

std::optional<DateTime> findPhaseMoment(PhaseEvent event, const DateTime& from, const DateTime& estimate,
                                        const PhaseRateSampler& rateAt) {
  const TimeSpan day{TimeSpan::ticksPerDay};
  auto clampToFrom = [&](const DateTime& t) { return t < from ? from : t; };
  std::optional<Sample> lo = sampleAt(event, clampToFrom(estimate - day), rateAt);
  std::optional<Sample> hi = sampleAt(event, clampToFrom(estimate + day), rateAt);
  for (int widen = 1; lo && hi && widen < kMaxWidenDays; ++widen) {
    if (lo->distance < 0 && hi->distance >= 0) break;
    // Before the event at both ends: the event is later; after it at both: earlier, unless the
    // lower end already stands at `from`, where the event has just passed and the next one is
    // a month on (the estimate then lies a month on as well, so this does not happen).
    if (hi->distance < 0) {
      lo = hi;
      hi = sampleAt(event, hi->at + day, rateAt);
    } else if (lo->at > from) {
      hi = lo;
      lo = sampleAt(event, clampToFrom(lo->at - day), rateAt);
    } else {
      return std::nullopt;
    }
  }
  if (!lo || !hi || !(lo->distance < 0 && hi->distance >= 0)) return std::nullopt;
  while ((hi->at - lo->at).ticks > TimeSpan::ticksPerSecond) {
    const DateTime mid = DateTime::fromTicks(lo->at.ticks() + (hi->at - lo->at).ticks / 2, from.kind());
    const std::optional<Sample> m = sampleAt(event, mid, rateAt);
    if (!m) return std::nullopt;
    (m->distance < 0 ? lo : hi) = m;
  }
  return hi->at;
}

DateTime nearestMinute(const DateTime& moment) {
  const int64_t minute = TimeSpan::ticksPerMinute;
  const int64_t rounded = (moment.ticks() + minute / 2) / minute * minute;
  return DateTime::fromTicks(rounded, moment.kind());
}

}  // namespace nocturo
