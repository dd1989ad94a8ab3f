#pragma once
#include <optional>
#include <string>

namespace nocturo {

// Which height of a body counts as its rise and set. Geometric: the centre at 0°, with no
// refraction or parallax, the positions' own horizon. Almanac: the convention of the
// published almanacs: the sun's upper limb with standard refraction (−0.833°), the moon's
// with its parallax and semi-diameter (0.7275 π − 0.5667°, π the horizontal parallax).
enum class RiseSet { Geometric, Almanac };

// "geometric" or "almanac", the installation setting's and the report's words.
std::string riseSetName(RiseSet convention);
std::optional<RiseSet> riseSetOf(const std::string& name);

// Heights of the centre, degrees, that the convention takes as the horizon.
float sunHorizon(RiseSet convention);
float moonHorizon(RiseSet convention, float moonDistanceKm);

}  // namespace nocturo
