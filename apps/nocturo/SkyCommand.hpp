#pragma once
#include <string>
#include <vector>

namespace nocturo {

std::string skyUsage();
// Exit code 0 on a report; 1 when no coefficient file could be had, the typed place matches
// nothing or its time-zone offset could not be had; 2 on bad flags.
int runSkyCommand(const std::vector<std::string>& args);

}  // namespace nocturo
