#pragma once
#include <string>

#include "core/DateTime.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

class Engine;

// "nt_sc_" + local time as "yyyyMd_HHmmss" + ".png": 5 January 2020 14:03:09 gives
// nt_sc_202015_140309.png.
std::string screenShotFileName(const DateTime& localTime);
// Requests a capture of the next drawn frame into fileName in the data directory, logs
// "Capture OK" and ends one frame later.
FrameTask saveScreenShot(Engine& engine, std::string fileName);

}  // namespace nocturo
