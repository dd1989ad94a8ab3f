#pragma once
#include <string>
#include <vector>

#include "drivers/ScriptedSession.hpp"
#include "core/Result.hpp"

namespace nocturo {

// "nocturo --headless --script FILE|- [--data-dir DIR] [--base-url URL] [--ca-file FILE]".
// Exit code 0 when the session played, 2 on a bad argument or a bad line.
int runHeadlessCommand(const std::vector<std::string>& args);
std::string headlessUsage();

// The options of a session in the installation's settings, with --data-dir, --base-url and
// --ca-file taken out of args (the window has flags of its own besides).
Result<SessionOptions> takeSessionFlags(std::vector<std::string>& args);
// The text of a script file, or of standard input for "-".
Result<std::string> readScript(const std::string& name);

}  // namespace nocturo
