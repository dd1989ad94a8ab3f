#pragma once
#include <optional>
#include <string>

#include "core/DateTime.hpp"

namespace nocturo {

// The moon's look at a moment, from the series: single precision, geocentric.

// Angle between the sun's and the moon's directions, degrees 0..180, from their right
// ascensions (hours) and declinations (degrees).
float elongationDegrees(float sunRA, float sunDec, float moonRA, float moonDec);

// The sun's mean distance (km): its own distance is not evaluated, and its ±1.7 % change
// moves the phase angle by under 0.003°, well inside the 0.1 % the fraction is shown to.
inline constexpr float kSunMeanDistanceKm = 149597870.7f;
// The moon's mean radius (km, IAU) and the Earth's equatorial radius (km) of the almanac's
// horizontal parallax.
inline constexpr float kMoonRadiusKm = 1737.4f;
inline constexpr float kEarthRadiusKm = 6378.14f;

// Illuminated fraction of the disc, 0..1, from the elongation (degrees) and the moon's
// distance (km): the phase angle i is the sun–moon–Earth angle, tan i = R sin ψ / (Δ − R cos ψ),
// and the lit share of the disc is (1 + cos i) / 2.
float illuminatedFraction(float elongation, float moonDistanceKm);

// Apparent diameter of the disc seen from the Earth's centre, arcminutes.
float apparentDiameterArcmin(float moonDistanceKm);
// Horizontal parallax, degrees: asin(Earth radius / distance).
float horizontalParallaxDegrees(float moonDistanceKm);

// East elongation along the ecliptic, degrees 0 up to below 360: 0 new, 90 first quarter,
// 180 full, 270 last quarter.
float eastElongation(float sunLongitude, float moonLongitude);

// The phase in words for a phase rate (0 new, 0.5 full): the four principal phases within
// half a day of their moment by the mean synodic month, between them the crescents and
// gibbous phases. Empty for a rate that is not a number.
std::string phaseName(float rate);

// A full moon counts as near perigee when its distance at the moment of full moon is below
// this (km): the 360,000 km rule, often called a supermoon.
inline constexpr float kNearPerigeeKm = 360000.0f;
inline constexpr const char* kNearPerigeeRule = "distance at full moon below 360,000 km";

// What the phase page and the report say of the moon at a moment.
struct MoonState {
  float rate = 0;              // phase rate, 0 new, 0.5 full
  std::string phase;           // the phase in words
  float elongation = 0;        // degrees
  float illuminated = 0;       // 0..1
  float distanceKm = 0;        // geocentric
  float diameterArcmin = 0;
  std::optional<DateTime> lastNew;    // UTC; empty when the files do not reach it
  std::optional<double> ageDays;      // since lastNew
  std::optional<DateTime> nearestFull;  // the full moon of this lunation nearest the moment
  std::optional<float> nearestFullDistanceKm;
  bool nearPerigee = false;    // that full moon is nearer than kNearPerigeeKm
};

}  // namespace nocturo
