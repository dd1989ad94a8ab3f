#pragma once
#include <string>
#include <vector>

namespace nocturo {

// Whether a window can be had: a display (X11 or Wayland) or a video driver chosen for SDL,
// such as SDL_VIDEODRIVER=offscreen on a machine without one.
bool windowAvailable();
std::string windowUsage();

// The app in a window: the sky of the place and moment the sky flags name (default: Tokyo,
// now), then the app runs until the user closes the window. With --frames or --screenshot the
// run is scripted instead, as "nocturo sky" is, and prints the same report; --window WxH sets
// the window's size. Returns -1 when no window could be opened (the caller then falls back).
int runWindowCommand(const std::vector<std::string>& args);

}  // namespace nocturo
