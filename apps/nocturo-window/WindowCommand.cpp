#include "WindowCommand.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "drivers/ScriptCommand.hpp"
#include "drivers/NocturoMain.hpp"
#include "drivers/SkyCommand.hpp"

#include "app/AppScene.hpp"
#include "scene/FlyByView.hpp"
#include "drivers/SkyReport.hpp"
#include "platform/InstallationSettings.hpp"
#include "core/Log.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/linux/FixedPosition.hpp"
#include "platform/linux/LinuxSensors.hpp"
#include "platform/window/WindowBackend.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "OpenOnPlace.hpp"

namespace nocturo {
namespace {

// A place or a moment on the command line asks for the sky of that place and moment, drawn
// as the sky report computes it; without one the window is the whole app.
bool asksForOneSky(const CommandLine& line) {
  for (const char* flag : {"--at", "--lat", "--lon", "--place", "--zisa", "--json"})
    if (line.has(flag)) return true;
  return false;
}

int badFlag(const std::string& why) {
  std::fprintf(stderr, "nocturo: %s\n%s", why.c_str(), windowUsage().c_str());
  return 2;
}

// The script a run plays: the file's steps, then --frames and --screenshot.
std::string scriptOf(const std::string& fileText, const CommandLine& line) {
  std::string text = fileText;
  if (!text.empty() && text.back() != '\n') text += '\n';
  if (line.frames.value_or(0) > 0) text += "frames " + std::to_string(*line.frames) + "\n";
  if (line.screenshot) text += "screenshot " + *line.screenshot + "\n";
  return text;
}

WindowOptions windowOptionsOf(const CommandLine& line) {
  WindowOptions options;
  options.width = line.windowWidth.value_or(options.width);
  options.height = line.windowHeight.value_or(options.height);
  options.dataDirectory = line.dataDir;
  return options;
}

// The window, or why there is none (logged; the caller then falls back).
std::unique_ptr<WindowBackend> openWindow(const CommandLine& line, LinuxSensors& sensors) {
  auto backend = WindowBackend::open(windowOptionsOf(line), sensors);
  if (!backend) {
    Log::line("no window: " + backend.error());
    return nullptr;
  }
  Log::line("window: " + (*backend)->rendererName());
  return std::move(*backend);
}

// The whole app in the window: the installation's settings, the desktop's sensors (with a
// fixed position when one is configured), no compass, the system clock; or, with --script,
// --frames or --screenshot, a scripted session drawn in the window.
int runApp(const CommandLine& line) {
  if (const std::string stray = line.firstNotIn({"--window", "--gps", "--script", "--frames", "--screenshot",
                                                 "--data-dir", "--base-url", "--ca-file", "--almanac", "--flyby"});
      !stray.empty())
    return badFlag("unknown flag " + stray);
  if (line.gps && !parseFixedPosition(*line.gps)) return badFlag("--gps takes LAT,LON in degrees, such as 35.68,139.77");
  SessionOptions session = sessionOptionsOf(line);
  session.hasCompass = false;
  session.flyBy = line.flyBy;
  std::string scriptText;
  if (line.script) {
    auto read = readScript(*line.script);
    if (!read) return badFlag(read.error());
    scriptText = *read;
  }
  const bool scripted = line.script || line.frames.value_or(0) > 0 || line.screenshot;

  // --gps was checked with the flags; the installation's own is checked, and said, here.
  LinuxSensors sensors({.fixedPosition = line.gps ? parseFixedPosition(*line.gps) : installedFixedPosition(line.installation)});
  auto backend = openWindow(line, sensors);
  if (!backend) return -1;
  if (scripted) return runScriptCommand(scriptOf(scriptText, line), session, backend.get());

  auto engine = openEngine(*backend, session.dataDir, session.web);
  SceneConfig config;
  config.dataServerBaseUrl = session.baseUrl;
  config.installation = session.installation;
  AppScene scene = composeScene(*engine, config);
  if (line.flyBy && scene.flyBy) scene.flyBy->open();
  engine->run();
  return 0;
}

// The sky of one place and moment in the window; scripted (--frames, --screenshot), the
// report as "nocturo sky" prints it.
int runOneSky(const CommandLine& line) {
  if (const std::string stray = line.firstNotIn(kSkyFlags); !stray.empty() && stray != "--window") {
    std::fprintf(stderr, "nocturo: unknown flag %s\n%s", stray.c_str(), skyUsage().c_str());
    return 2;
  }
  auto made = skyRequestOf(line);
  if (!made) {
    std::fprintf(stderr, "nocturo: %s\n%s", made.error().c_str(), skyUsage().c_str());
    return 2;
  }
  SkyRequest& request = *made;
  const bool scripted = request.extraFrames > 0 || !request.screenshotPath.empty();
  // A file named on the command line is where the user stands, not in the data directory.
  if (!request.screenshotPath.empty()) request.screenshotPath = std::filesystem::absolute(request.screenshotPath).string();

  // The sky is computed as "nocturo sky" computes it, off screen; the window then opens the
  // whole app on that place and moment as a pick of the place would.
  SkyRequest offScreen = request;
  offScreen.extraFrames = 0;
  offScreen.screenshotPath.clear();
  SkyReportData report;
  {
    HeadlessBackend headless(request.at);
    auto engine = openEngine(headless, request.dataDir, request.web);
    report = runSkyReport(*engine, offScreen);
  }
  if (!report.placeFound || !report.ready) {
    if (!report.lookupError.empty()) std::fprintf(stderr, "nocturo: %s\n", report.lookupError.c_str());
    if (scripted) std::fputs((line.json ? skyReportJson(report) + "\n" : skyReportText(report)).c_str(), stdout);
    return 1;
  }

  LinuxSensors sensors({.fixedPosition = installedFixedPosition(line.installation)});
  auto backend = openWindow(line, sensors);
  if (!backend) return -1;
  const SessionOptions session = sessionOptionsOf(line);
  auto engine = openEngine(*backend, session.dataDir, session.web);
  SceneConfig config;
  config.dataServerBaseUrl = session.baseUrl;
  config.installation = session.installation;
  const bool opened = openAppOnPlace(*engine, config, report);
  if (!scripted) {
    engine->run();
    return 0;
  }
  engine->run({.maxFrames = static_cast<uint64_t>(request.extraFrames)});
  bool written = false;
  if (!request.screenshotPath.empty()) {
    engine->capture().captureScreenshot(request.screenshotPath);
    engine->step();
    written = std::filesystem::exists(request.screenshotPath);
  }
  const std::string out = line.json ? skyReportJson(report) + "\n" : skyReportText(report);
  std::fputs(out.c_str(), stdout);
  const bool screenshotLost = !request.screenshotPath.empty() && !written;
  if (screenshotLost) std::fprintf(stderr, "nocturo: could not write %s\n", request.screenshotPath.c_str());
  return opened && report.ready && !screenshotLost ? 0 : 1;
}

}  // namespace

int runWindowCommand(const CommandLine& line) { return asksForOneSky(line) ? runOneSky(line) : runApp(line); }

}  // namespace nocturo
