#include "drivers/SkyCommand.hpp"

#include <cstdio>

#include "core/Clock.hpp"
#include "drivers/StoredPlace.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace nocturo {
namespace {

int badFlags(const std::string& why) {
  std::fprintf(stderr, "nocturo sky: %s\n%s", why.c_str(), skyUsage().c_str());
  return 2;
}

// The place the app applied last, in place of the default one; its stored offset unless
// --zisa gives another.
void takeStoredPlace(const CommandLine& line, SkyRequest& request) {
  if (line.place || line.lat || line.lon) return;
  const StoredPlace stored = readStoredPlace(request.dataDir);
  request.lat = stored.lat;
  request.lon = stored.lon;
  request.address = stored.address;
  if (!line.zisaSec) request.zisaSec = stored.zisaSec;
}

}  // namespace

std::string skyUsage() {
  return "usage: nocturo [sky] [--place NAME | --lat DEG --lon DEG] [--at YYYY-MM-DDTHH:MM:SSZ]\n"
         "                    [--zisa SECONDS] [--json] [--data-dir DIR] [--base-url URL] [--ca-file FILE]\n"
         "                    [--almanac] [--frames N] [--screenshot FILE.png] [--verbose]\n"
         "       nocturo --help | --version\n";
}

// Where the place and its offset come from: a typed name or coordinates take the zone's
// offset from the time-zone lookup unless --zisa gives one; with neither, the app's default
// place keeps the plain --zisa (0 unless given).
Result<SkyRequest> skyRequestOf(const CommandLine& line) {
  const bool coordinates = line.lat || line.lon;
  if (line.place && coordinates) return Error{"--place names the place itself and cannot be given with --lat or --lon"};
  SkyRequest request;
  request.at = line.at.value_or(SystemClock().utcNow());
  if (line.lat) request.lat = *line.lat;
  if (line.lon) request.lon = *line.lon;
  if (line.zisaSec) request.zisaSec = *line.zisaSec;
  request.place = line.place;
  if (!line.place && !coordinates) request.address = SkyRequest::kDefaultPlaceName;
  request.zoneFromLookup = !line.zisaSec && (line.place || coordinates);
  request.mapsHost = line.installation.mapsHost;
  request.apiKey = line.installation.apiKey;
  request.dataDir = line.dataDir;
  request.baseUrl = line.baseUrl;
  request.web = line.web;
  request.riseSet = line.installation.riseSet;
  request.extraFrames = line.frames.value_or(0);
  request.screenshotPath = line.screenshot.value_or("");
  return request;
}

int runSkyCommand(const CommandLine& line, bool storedPlace) {
  if (const std::string stray = line.firstNotIn(kSkyFlags); !stray.empty()) return badFlags("unknown flag " + stray);
  auto request = skyRequestOf(line);
  if (!request) return badFlags(request.error());
  if (storedPlace) takeStoredPlace(line, *request);
  // The back end's clock says --at, so every lookup asks about that moment, as the app does
  // for its present.
  HeadlessBackend backend(request->at);
  auto engine = openEngine(backend, request->dataDir, request->web);
  SkyReportData report = runSkyReport(*engine, *request);
  if (!report.placeFound) {
    std::fprintf(stderr, "nocturo sky: %s\n", report.lookupError.c_str());
    return 1;
  }
  const std::string out = line.json ? skyReportJson(report) + "\n" : skyReportText(report);
  std::fputs(out.c_str(), stdout);
  const bool screenshotLost = !request->screenshotPath.empty() && !report.screenshotWritten;
  if (screenshotLost) std::fprintf(stderr, "nocturo sky: could not write %s\n", request->screenshotPath.c_str());
  if (!report.lookupError.empty()) {
    // The times printed are not the place's: say so and fail, rather than pass them off as local.
    std::fprintf(stderr, "nocturo sky: %s; the times shown are at UTC%+g h; --zisa gives the offset\n",
                 report.lookupError.c_str(), report.zisaSec / 3600.0);
    return 1;
  }
  return report.ready && !screenshotLost ? 0 : 1;
}

}  // namespace nocturo
