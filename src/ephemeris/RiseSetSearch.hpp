#pragma once
#include <functional>
#include <optional>

#include "platform/DateTime.hpp"

namespace nocturo {

struct Elevations {
  float sun;
  float moon;
};

// The horizon crossings of both bodies within 24 hours before and after a target moment.
// Each starts equal to the target and keeps that value when no crossing is found.
struct Crossings {
  DateTime sunBefore, sunAfter, moonBefore, moonAfter;
  int samples = 0;  // evaluations made, for diagnosis and benchmarks
};

// Elevations at a sample moment; empty when the ephemeris has no data there.
using ElevationSampler = std::function<std::optional<Elevations>(const DateTime&)>;

// Minute-by-minute search from the target moment with its seconds dropped, forward then
// backward, each direction ending once both bodies have crossed. A sign change is judged
// against the elevations at the exact target moment; an elevation of exactly 0 never crosses.
Crossings searchCrossings(const DateTime& target, Elevations atTarget, const ElevationSampler& sample);

// Fraction of the way from the crossing before to the crossing after at which the target
// stands, as the bar takes it: not a number when neither crossing was found. A crossing within
// the seconds dropped from the target puts both crossings on the base minute (a span of 0):
// the body has only just crossed, so the rate is 0 and the marker stands at the start end.
float crossingRate(const DateTime& target, const DateTime& before, const DateTime& after);

}  // namespace nocturo
