#pragma once
#include <optional>
#include <string>

#include "platform/Sensors.hpp"

namespace nocturo {

// "LAT,LON" in degrees (north and east positive, spaces allowed): the position of a desktop
// that has no location service, from the installation settings or --gps. Nothing when the
// text is not two numbers in range.
std::optional<LocationFix> parseFixedPosition(const std::string& text);

}  // namespace nocturo
