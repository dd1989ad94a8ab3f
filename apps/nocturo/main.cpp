// nocturo: the app. Without a display it prints the sky report of the place and offset the
// last run applied; "nocturo sky" prints it for a given place and moment; "--headless
// --script" plays a scripted session on the app's scene.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ScriptCommand.hpp"
#include "SkyCommand.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "sky") {
    args.erase(args.begin());
    return nocturo::runSkyCommand(args);
  }
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s%s", nocturo::skyUsage().c_str(), nocturo::headlessUsage().c_str());
    return 0;
  }
  if (std::find(args.begin(), args.end(), "--headless") != args.end()) return nocturo::runHeadlessCommand(args);
  return nocturo::runSkyCommand(args, true);
}
