#pragma once
#include <functional>
#include <optional>

#include "core/DateTime.hpp"

namespace nocturo {

// Geometric elevations of the centres of both bodies, degrees, negative below the horizon.
struct Elevations {
  float sun;
  float moon;
};

// Crossings that could not be computed: a sample the ephemeris files hold no data for came
// before the crossing was seen, so neither "this crossing" nor "none within 24 hours" is true.
struct UnknownCrossings {
  bool sunBefore = false, sunAfter = false, moonBefore = false, moonAfter = false;
  bool sun() const { return sunBefore || sunAfter; }
  bool moon() const { return moonBefore || moonAfter; }
  bool any() const { return sun() || moon(); }
};

// The horizon crossings of both bodies within 24 hours before and after a target moment, in
// UTC. Each starts equal to the target and keeps that value when no crossing is found (or
// when it is unknown).
struct Crossings {
  DateTime sunBefore, sunAfter, moonBefore, moonAfter;
  int samples = 0;  // evaluations made, for diagnosis and benchmarks
  UnknownCrossings unknown;
  std::optional<DateTime> firstMissing;  // the first sample without data that left a crossing unknown
};

// Elevations at a sample moment; empty when the ephemeris has no data there.
using ElevationSampler = std::function<std::optional<Elevations>(const DateTime&)>;

// Minute-by-minute search from the base moment (the target with its seconds dropped), forward
// then backward, 1441 samples a direction, each direction ending once both bodies have
// crossed. A sign change is judged against the elevations at the exact target moment; an
// elevation of exactly 0 never crosses. Every sample lies on a whole minute of the base.
// The forward search passes over samples earlier than the target: a crossing inside the
// seconds dropped from it has already happened, and the backward search reports it. A sample
// without data ends the direction and leaves every crossing still open there unknown.
Crossings searchCrossings(const DateTime& target, Elevations atTarget, const ElevationSampler& sample);

// Fraction of the way from the crossing before to the crossing after at which the target
// stands, as the bar takes it: not a number when neither crossing was found. Both crossings on
// one moment other than the target (a span of 0) give 0, the marker at the start end.
float crossingRate(const DateTime& target, const DateTime& before, const DateTime& after);

}  // namespace nocturo
