#include "drivers/NocturoMain.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "drivers/ScriptCommand.hpp"
#include "drivers/MonthCommand.hpp"
#include "drivers/SkyCommand.hpp"

namespace nocturo {
namespace {

bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}


// The debug log goes to a file in the state directory, rotated at this size; stderr gets it
// too with --verbose. Errors the user must act on reach stderr either way.
constexpr size_t kLogFileBytes = 1u << 20;

// Takes every "--verbose" out of the arguments; true when there was one.
bool takeVerbose(std::vector<std::string>& args) {
  const auto end = std::remove(args.begin(), args.end(), std::string("--verbose"));
  const bool verbose = end != args.end();
  args.erase(end, args.end());
  return verbose;
}

void routeLog(bool verbose) {
  std::shared_ptr<LogFile> file;
  if (auto opened = LogFile::open(Files::join(Files::defaultStateDirectory(), "log"), kLogFileBytes))
    file = std::move(*opened);
  Log::setSink([file, verbose](const std::string& line) {
    if (file) file->write(line);
    if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
  });
}

}  // namespace

bool windowAvailable() { return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY"); }

std::string windowUsage() {
  return "       nocturo [--window WxH] [--gps LAT,LON] [--data-dir DIR] [--base-url URL] [--ca-file FILE]\n"
         "               [--script FILE|-] [--frames N] [--screenshot FILE] [--almanac] [--flyby]: the app in a\n"
         "                    window where there is a display (or SDL_VIDEODRIVER=offscreen); --script, --frames\n"
         "                    and --screenshot play a scripted session in it; --flyby opens on the fly-by view\n"
         "       nocturo [--headless] [--window WxH] [sky flags]: the sky of one place and moment, in the\n"
         "                    window or (--headless, no display) as the printed report\n";
}

int nocturoMain(std::vector<std::string> args, const WindowRun& window) {
  const bool verbose = takeVerbose(args);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::printf("%s%s%s%s", skyUsage().c_str(), windowUsage().c_str(), headlessUsage().c_str(),
                  monthUsage().c_str());
      return 0;
    }
    if (arg == "--version") {
      std::printf("nocturo %s\n", NOCTURO_VERSION);
      return 0;
    }
  }
  auto read = readCommandLine(args);
  if (!read) {
    const bool sky = std::find(args.begin(), args.end(), "sky") != args.end();
    std::fprintf(stderr, "nocturo%s: %s\n%s", sky ? " sky" : "", read.error().c_str(), skyUsage().c_str());
    return 2;
  }
  const CommandLine& line = *read;
  routeLog(verbose);
  if (line.month) return runMonthCommand(line);
  if (!line.sky && line.headless && line.script) return runHeadlessCommand(line);
  if (!line.sky && !line.headless && windowAvailable())
    if (int code = window(line); code >= 0) return code;
  // A script where no window could be opened plays headless.
  if (!line.sky && line.script) return runHeadlessCommand(line);
  return runSkyCommand(line, !line.sky);
}

}  // namespace nocturo
