#include "ephemeris/MoonState.hpp"

#include <cmath>

#include "ephemeris/SinglePrecision.hpp"

namespace nocturo {
namespace {

struct Direction {
  float x, y, z;
};

Direction directionOf(float RA, float Dec) {
  const float alpha = (RA * 15.0f) * kDegToRad;
  const float delta = Dec * kDegToRad;
  return {std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha), std::sin(delta)};
}

}  // namespace

float elongationDegrees(float sunRA, float sunDec, float moonRA, float moonDec) {
  // atan2 of the cross and dot products keeps its precision near new and full moon, where
  // acos of the dot product would lose it.
  const Direction s = directionOf(sunRA, sunDec), m = directionOf(moonRA, moonDec);
  const float cx = s.y * m.z - s.z * m.y, cy = s.z * m.x - s.x * m.z, cz = s.x * m.y - s.y * m.x;
  const float cross = std::sqrt(cx * cx + cy * cy + cz * cz);
  const float dot = s.x * m.x + s.y * m.y + s.z * m.z;
  return std::atan2(cross, dot) * kRadToDeg;
}

float illuminatedFraction(float elongation, float moonDistanceKm) {
  const float psi = elongation * kDegToRad;
  const float i = std::atan2(kSunMeanDistanceKm * std::sin(psi), moonDistanceKm - kSunMeanDistanceKm * std::cos(psi));
  return (1.0f + std::cos(i)) * 0.5f;
}

float apparentDiameterArcmin(float moonDistanceKm) {
  return 2.0f * std::atan(kMoonRadiusKm / moonDistanceKm) * kRadToDeg * 60.0f;
}

float horizontalParallaxDegrees(float moonDistanceKm) { return std::asin(kEarthRadiusKm / moonDistanceKm) * kRadToDeg; }

float eastElongation(float sunLongitude, float moonLongitude) {
  const float d = moonLongitude - sunLongitude;
  const float r = d - std::floor(d / 360.0f) * 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

std::string phaseName(float rate) {
  if (std::isnan(rate)) return "";
  constexpr float kHalfDay = 0.5f / 29.530588f;  // of a synodic month
  struct Principal {
    float at;
    const char* name;
  };
  for (Principal p : {Principal{0, "New moon"}, {0.25f, "First quarter"}, {0.5f, "Full moon"},
                      {0.75f, "Last quarter"}, {1, "New moon"}})
    if (std::fabs(rate - p.at) < kHalfDay) return p.name;
  if (rate < 0.25f) return "Waxing crescent";
  if (rate < 0.5f) return "Waxing gibbous";
  if (rate < 0.75f) return "Waning gibbous";
  return "Waning crescent";
}

}  // namespace nocturo
