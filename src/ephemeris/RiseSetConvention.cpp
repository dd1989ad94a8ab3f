#include "ephemeris/RiseSetConvention.hpp"

#include "ephemeris/MoonState.hpp"

namespace nocturo {

std::string riseSetName(RiseSet convention) { return convention == RiseSet::Almanac ? "almanac" : "geometric"; }

std::optional<RiseSet> riseSetOf(const std::string& name) {
  if (name == "geometric") return RiseSet::Geometric;
  if (name == "almanac") return RiseSet::Almanac;
  return std::nullopt;
}

float sunHorizon(RiseSet convention) { return convention == RiseSet::Almanac ? -0.833f : 0.0f; }

float moonHorizon(RiseSet convention, float moonDistanceKm) {
  if (convention != RiseSet::Almanac) return 0.0f;
  return 0.7275f * horizontalParallaxDegrees(moonDistanceKm) - 0.5667f;
}

}  // namespace nocturo
