#pragma once
#include <string>
#include <vector>

namespace nocturo {

// "nocturo --headless --script FILE|- [--data-dir DIR] [--base-url URL] [--ca-file FILE]".
// Exit code 0 when the session played, 2 on a bad argument or a bad line.
int runHeadlessCommand(const std::vector<std::string>& args);
std::string headlessUsage();

}  // namespace nocturo
