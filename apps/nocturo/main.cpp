// nocturo: the app. Without a command it opens the window where there is a display (or SDL's
// offscreen driver) and prints the sky of the default place now where there is none, or with
// --headless; "nocturo sky" prints what the screen would show for one place and moment.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "SkyCommand.hpp"
#include "WindowCommand.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool headless = std::erase(args, std::string("--headless")) > 0;
  if (!args.empty() && args[0] == "sky") {
    args.erase(args.begin());
  } else if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s%s", nocturo::skyUsage().c_str(), nocturo::windowUsage().c_str());
    return 0;
  } else if (!headless && nocturo::windowAvailable()) {
    if (int code = nocturo::runWindowCommand(args); code >= 0) return code;
  }
  return nocturo::runSkyCommand(args);
}
