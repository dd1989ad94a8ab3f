#pragma once
#include <string>

#include "app/SceneConfig.hpp"
#include "drivers/SkyReport.hpp"

namespace nocturo {

class Engine;

// The whole app, opened on the report's place at its moment as a pick of the place would open
// it: the place stored as the current place and offered in the city list, the start of the run
// settled, the moment set, the entry picked (so the map page turns to it and the bars fill).
// False when the run's start or the pick did not settle in time.
bool openAppOnPlace(Engine& engine, const SceneConfig& config, const SkyReportData& report);

}  // namespace nocturo
