#include "WindowCommand.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ScriptCommand.hpp"
#include "SkyCommand.hpp"
#include "app/AppScene.hpp"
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

// A place or a moment on the command line asks for the sky of that place and moment, drawn
// as the sky report computes it; without one the window is the whole app.
bool asksForOneSky(const std::vector<std::string>& args) {
  for (const char* flag : {"--at", "--lat", "--lon", "--place", "--zisa", "--json"})
    if (std::find(args.begin(), args.end(), flag) != args.end()) return true;
  return false;
}

// The window's own flags of the app run; what is left is an error.
struct AppFlags {
  std::string gps;         // "LAT,LON", the installation's unless --gps gives one
  std::string script;      // a file, "-" for standard input, empty for none
  int frames = 0;          // scripted: frames to run after the start of the run
  std::string screenshot;  // scripted: a PNG of the last frame
};

int badFlag(const std::string& why) {
  std::fprintf(stderr, "nocturo: %s\n%s", why.c_str(), windowUsage().c_str());
  return 2;
}

Result<AppFlags> parseAppFlags(const std::vector<std::string>& args, const std::string& installationGps) {
  AppFlags flags;
  flags.gps = installationGps;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size() || args[i + 1].empty()) return Error{flag + " needs a value"};
    const std::string& value = args[++i];
    if (flag == "--gps") {
      if (!parseFixedPosition(value)) return Error{"--gps takes LAT,LON in degrees, such as 35.68,139.77"};
      flags.gps = value;
    } else if (flag == "--script") {
      flags.script = value;
    } else if (flag == "--screenshot") {
      flags.screenshot = value;
    } else if (flag == "--frames") {
      char rest = 0;
      if (std::sscanf(value.c_str(), "%d%c", &flags.frames, &rest) != 1 || flags.frames < 0 || flags.frames > 216000 ||
          value.find_first_not_of("0123456789") != std::string::npos)
        return Error{"--frames takes a whole number of frames from 0 to 216000"};
    } else {
      return Error{"unknown flag " + flag};
    }
  }
  return flags;
}

// The script a run plays: the file's steps, then --frames and --screenshot.
std::string scriptOf(const std::string& fileText, const AppFlags& flags) {
  std::string text = fileText;
  if (!text.empty() && text.back() != '\n') text += '\n';
  if (flags.frames > 0) text += "frames " + std::to_string(flags.frames) + "\n";
  if (!flags.screenshot.empty()) text += "screenshot " + flags.screenshot + "\n";
  return text;
}

// The whole app in the window: the installation's settings, the desktop's sensors (with a
// fixed position when one is configured), no compass, the system clock; or, with --script,
// --frames or --screenshot, a scripted session drawn in the window.
int runApp(std::vector<std::string> args, const WindowOptions& windowOptions) {
  auto session = takeSessionFlags(args);
  if (!session) return badFlag(session.error());
  session->hasCompass = false;
  auto flags = parseAppFlags(args, session->installation.gps);
  if (!flags) return badFlag(flags.error());
  std::string scriptText;
  if (!flags->script.empty()) {
    auto read = readScript(flags->script);
    if (!read) return badFlag(read.error());
    scriptText = *read;
  }
  const bool scripted = !flags->script.empty() || flags->frames > 0 || !flags->screenshot.empty();

  // --gps was checked with the flags; the installation's own is checked, and said, here.
  const bool ownGps = flags->gps != session->installation.gps;
  LinuxSensors sensors({.fixedPosition = ownGps ? parseFixedPosition(flags->gps)
                                                : installedFixedPosition(session->installation)});
  WindowOptions options = windowOptions;
  options.dataDirectory = session->dataDir;
  auto backend = WindowBackend::open(options, sensors);
  if (!backend) {
    Log::line("no window: " + backend.error());
    return -1;
  }
  Log::line("window: " + (*backend)->rendererName());
  if (scripted) return runScriptCommand(scriptOf(scriptText, *flags), *session, backend->get());

  auto engine = openEngine(**backend, session->dataDir, session->web);
  SceneConfig config;
  config.dataServerBaseUrl = session->baseUrl;
  config.installation = session->installation;
  composeScene(*engine, config);
  engine->run();
  return 0;
}

}  // namespace

std::string windowUsage() {
  return "       nocturo [--window WxH] [--gps LAT,LON] [--data-dir DIR] [--base-url URL] [--ca-file FILE]\n"
         "               [--script FILE|-] [--frames N] [--screenshot FILE]: the app in a window where there\n"
         "                    is a display (or SDL_VIDEODRIVER=offscreen); --script, --frames and --screenshot\n"
         "                    play a scripted session in it\n"
         "       nocturo [--headless] [--window WxH] [sky flags]: the sky of one place and moment, in the\n"
         "                    window or (--headless, no display) as the printed report\n";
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
  if (!asksForOneSky(args)) return runApp(args, options);
  SkyFlags flags = parseSkyFlags(args);
  if (!flags.error.empty()) {
    std::fprintf(stderr, "nocturo: %s\n%s", flags.error.c_str(), skyUsage().c_str());
    return 2;
  }
  SkyRequest& request = flags.request;
  const bool scripted = request.extraFrames > 0 || !request.screenshotPath.empty();
  // A file named on the command line is where the user stands, not in the data directory.
  if (!request.screenshotPath.empty()) request.screenshotPath = std::filesystem::absolute(request.screenshotPath).string();

  LinuxSensors sensors({.fixedPosition = installedFixedPosition(InstallationSettings::load())});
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
  const bool screenshotLost = !request.screenshotPath.empty() && !report.screenshotWritten;
  if (screenshotLost) std::fprintf(stderr, "nocturo: could not write %s\n", request.screenshotPath.c_str());
  return report.ready && !screenshotLost ? 0 : 1;
}

}  // namespace nocturo
