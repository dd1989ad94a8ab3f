#include "WindowCommand.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "SkyCommand.hpp"
#include "app/SkyReport.hpp"
#include "platform/InstallationSettings.hpp"
#include "platform/Log.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/linux/FixedPosition.hpp"
#include "platform/linux/LinuxSensors.hpp"
#include "platform/window/WindowBackend.hpp"

namespace nocturo {
namespace {

bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Takes "--window WxH" out of args; false (with a message) when its value is not a size.
bool takeWindowSize(std::vector<std::string>& args, WindowOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--window") continue;
    int w = 0, h = 0;
    char rest = 0;
    if (i + 1 >= args.size() || std::sscanf(args[i + 1].c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 160 ||
        h < 160 || w > 8192 || h > 8192) {
      error = "--window takes a size such as 1280x720";
      return false;
    }
    options.width = w;
    options.height = h;
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
  }
  return true;
}

}  // namespace

std::string windowUsage() {
  return "       nocturo [--headless] [--window WxH] [sky flags]: the app in a window where there is a\n"
         "                    display (or SDL_VIDEODRIVER=offscreen); --headless prints the report\n";
}

bool windowAvailable() { return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY"); }

int runWindowCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  WindowOptions options;
  std::string error;
  if (!takeWindowSize(args, options, error)) {
    std::fprintf(stderr, "nocturo: %s\n", error.c_str());
    return 2;
  }
  SkyFlags flags = parseSkyFlags(args);
  if (!flags.error.empty()) {
    std::fprintf(stderr, "nocturo: %s\n%s", flags.error.c_str(), skyUsage().c_str());
    return 2;
  }
  SkyRequest& request = flags.request;
  const bool scripted = request.extraFrames > 0 || !request.screenshotPath.empty();
  // A file named on the command line is where the user stands, not in the data directory.
  if (!request.screenshotPath.empty()) request.screenshotPath = std::filesystem::absolute(request.screenshotPath).string();

  LinuxSensors sensors({.fixedPosition = parseFixedPosition(InstallationSettings::load().gps)});
  options.dataDirectory = request.dataDir;
  auto backend = WindowBackend::open(options, sensors);
  if (!backend) {
    Log::line("no window: " + backend.error());
    return -1;
  }
  Log::line("window: " + (*backend)->rendererName());
  auto engine = openEngine(**backend, request.dataDir, request.web);
  SkyReportData report = runSkyReport(*engine, request);
  if (!scripted) {
    engine->run();
    return 0;
  }
  const std::string out = flags.json ? skyReportJson(report) + "\n" : skyReportText(report);
  std::fputs(out.c_str(), stdout);
  if (!request.screenshotPath.empty() && !report.screenshotWritten)
    std::fprintf(stderr, "nocturo: could not write %s\n", request.screenshotPath.c_str());
  return report.ready ? 0 : 1;
}

}  // namespace nocturo
