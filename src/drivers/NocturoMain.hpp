#pragma once
#include <functional>
#include <string>
#include <vector>

#include "drivers/CommandLine.hpp"

namespace nocturo {

// Runs the app in its window for a command line; -1 when no window could be had, so that
// the command falls back to what it does without one.
using WindowRun = std::function<int(const CommandLine&)>;

// Whether a window can be had: a display (X11 or Wayland) or a video driver chosen for SDL,
// such as SDL_VIDEODRIVER=offscreen on a machine without one.
bool windowAvailable();
std::string windowUsage();

// The whole `nocturo` command: the window where there is a display and no --headless (through
// `window`), the sky report or a scripted session otherwise. Returns the exit code.
int nocturoMain(std::vector<std::string> args, const WindowRun& window);

}  // namespace nocturo
