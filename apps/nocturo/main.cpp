// nocturo: the app. "nocturo sky" prints what the screen would show for one place and moment;
// without a command it shows the sky of the default place now.
#include <cstdio>
#include <string>
#include <vector>

#include "SkyCommand.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "sky") args.erase(args.begin());
  else if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s", nocturo::skyUsage().c_str());
    return 0;
  }
  return nocturo::runSkyCommand(args);
}
