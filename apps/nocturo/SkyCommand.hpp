#pragma once
#include <string>
#include <vector>

namespace nocturo {

std::string skyUsage();
// Exit code 0 on a report, 1 when no coefficient file could be had, 2 on bad flags. With
// storedPlace, the place and offset not given as flags are the stored ones of the last run.
int runSkyCommand(const std::vector<std::string>& args, bool storedPlace = false);

}  // namespace nocturo
