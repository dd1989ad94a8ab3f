#pragma once
#include <string>

#include "core/Result.hpp"
#include "drivers/CommandLine.hpp"
#include "drivers/ScriptedSession.hpp"

namespace nocturo {

// "nocturo --headless --script FILE|- [--data-dir DIR] [--base-url URL] [--ca-file FILE]".
// Exit code 0 when the session played, 2 on a bad argument or a bad line.
int runHeadlessCommand(const CommandLine& line);
std::string headlessUsage();

// The options of a session: the installation's settings with the command line's over them.
SessionOptions sessionOptionsOf(const CommandLine& line);
// The text of a script file, or of standard input for "-".
Result<std::string> readScript(const std::string& name);

}  // namespace nocturo
