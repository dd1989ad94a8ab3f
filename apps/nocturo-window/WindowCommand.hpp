#pragma once
#include <string>

#include "drivers/CommandLine.hpp"

namespace nocturo {

// The app in a window until the user closes it; with --script, --frames or --screenshot a
// scripted session drawn in the window instead. Given a place or a moment (--at, --place,
// --lat, --lon, --zisa, --json) it draws the sky of that place and moment, and with --frames
// or --screenshot prints the same report as "nocturo sky". --window WxH sets the window's
// size. Returns -1 when no window could be opened (the caller then falls back).
int runWindowCommand(const CommandLine& line);

}  // namespace nocturo
