#pragma once
#include <optional>
#include <string>

#include "platform/InstallationSettings.hpp"
#include "platform/Sensors.hpp"

namespace nocturo {

// "LAT,LON" in degrees (north and east positive, spaces allowed): the position of a desktop
// that has no location service, from the installation settings or --gps. Nothing when the
// text is not two numbers in range.
std::optional<LocationFix> parseFixedPosition(const std::string& text);

// The installation's "gps" setting as a position; one that is given but is no position is
// said on stderr, with its source, and the desktop's location service is used instead.
std::optional<LocationFix> installedFixedPosition(const InstallationSettings& settings);

}  // namespace nocturo
