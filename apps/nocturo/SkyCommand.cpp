#include "SkyCommand.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>

#include "app/SkyReport.hpp"
#include "app/StoredPlace.hpp"
#include "platform/Clock.hpp"
#include "platform/Files.hpp"
#include "platform/InstallationSettings.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace nocturo {
namespace {

// Plain decimal numbers only: no hexadecimal, no blanks around, no "inf" or "nan".
std::optional<double> decimal(const std::string& text) {
  static const std::regex kDecimal(R"([+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?)");
  if (!std::regex_match(text, kDecimal)) return std::nullopt;
  errno = 0;
  const double v = std::strtod(text.c_str(), nullptr);
  if (errno != 0 || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<float> number(const std::string& text, float low, float high) {
  const std::optional<double> v = decimal(text);
  if (!v || *v < low || *v > high) return std::nullopt;
  return static_cast<float>(*v);
}

// The UTC form the flag documents, with two-digit fields and the zone letter: a time without
// "Z" could be meant as local time and is not guessed at.
std::optional<DateTime> utcTime(const std::string& text) {
  static const std::regex kUtc(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,3})?)?Z)");
  if (!std::regex_match(text, kUtc)) return std::nullopt;
  return DateTime::parseIso8601(text);
}

using Flags = SkyFlags;

// The value of a flag that takes one: the next argument, unless it is missing, empty or
// another flag (a folder named "--json" is never what was meant).
std::optional<std::string> valueOf(const std::vector<std::string>& args, size_t& i, std::string& error) {
  const std::string& flag = args[i];
  if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
    error = flag + " needs a value";
    return std::nullopt;
  }
  const std::string& value = args[++i];
  if (value.empty()) {
    error = flag + " needs a value, not an empty text";
    return std::nullopt;
  }
  return value;
}

bool takesValue(const std::string& flag) {
  for (const char* known : {"--lat", "--lon", "--zisa", "--at", "--place", "--frames", "--screenshot", "--data-dir",
                            "--base-url", "--ca-file"})
    if (flag == known) return true;
  return false;
}

std::string quoted(const std::string& value) { return "\"" + value + "\""; }

void applyFlag(Flags& f, const std::string& flag, const std::string& value) {
  f.coordinatesGiven |= flag == "--lat" || flag == "--lon";
  f.zisaGiven |= flag == "--zisa";
  if (flag == "--place") {
    f.request.place = value;
  } else if (flag == "--lat") {
    if (auto v = number(value, -90, 90)) f.request.lat = *v;
    else f.error = "--lat takes degrees from -90 to 90, not " + quoted(value);
  } else if (flag == "--lon") {
    if (auto v = number(value, -180, 180)) f.request.lon = *v;
    else f.error = "--lon takes degrees from -180 to 180, not " + quoted(value);
  } else if (flag == "--zisa") {
    if (auto v = number(value, -86400, 86400)) f.request.zisaSec = *v;
    else f.error = "--zisa takes seconds from -86400 to 86400, not " + quoted(value);
  } else if (flag == "--at") {
    if (auto t = utcTime(value)) f.request.at = *t;
    else f.error = "--at takes a UTC time such as 2025-10-07T01:00:00Z, not " + quoted(value);
  } else if (flag == "--frames") {
    if (auto v = number(value, 0, 100000); v && *v == std::floor(*v)) f.request.extraFrames = static_cast<int>(*v);
    else f.error = "--frames takes a whole number of frames, not " + quoted(value);
  } else if (flag == "--screenshot") {
    f.request.screenshotPath = value;
  } else if (flag == "--data-dir") {
    f.request.dataDir = value;
  } else if (flag == "--base-url") {
    f.request.baseUrl = value.ends_with("/") ? value : value + "/";
  } else if (flag == "--ca-file") {
    f.request.web.caFile = value;
  }
}

// Where the place and its offset come from once every flag is read: a typed name or
// coordinates take the zone's offset from the time-zone lookup unless --zisa gives one; with
// neither, the app's default place keeps the plain --zisa (0 unless given).
void settlePlace(Flags& f, const InstallationSettings& installation) {
  if (f.request.place && f.coordinatesGiven) {
    f.error = "--place names the place itself and cannot be given with --lat or --lon";
    return;
  }
  if (!f.request.place && !f.coordinatesGiven) f.request.address = SkyRequest::kDefaultPlaceName;
  f.request.zoneFromLookup = !f.zisaGiven && (f.request.place || f.coordinatesGiven);
  f.request.mapsHost = installation.mapsHost;
  f.request.apiKey = installation.apiKey;
}

Flags parseFlags(const std::vector<std::string>& args) {
  Flags f;
  InstallationSettings installation = InstallationSettings::load();
  f.request.at = SystemClock().utcNow();
  f.request.dataDir = Files::defaultDataDirectory();
  f.request.baseUrl = installation.baseUrl;
  f.request.web.caFile = installation.caFile;
  for (size_t i = 0; i < args.size() && f.error.empty(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--json") {
      f.json = true;
    } else if (!flag.starts_with("--")) {
      f.error = "unknown argument " + flag;
    } else if (!takesValue(flag)) {
      f.error = "unknown flag " + flag;
    } else if (auto value = valueOf(args, i, f.error)) {
      applyFlag(f, flag, *value);
    }
  }
  if (f.error.empty()) settlePlace(f, installation);
  return f;
}

}  // namespace

SkyFlags parseSkyFlags(const std::vector<std::string>& args) { return parseFlags(args); }

std::string skyUsage() {
  return "usage: nocturo [sky] [--place NAME | --lat DEG --lon DEG] [--at YYYY-MM-DDTHH:MM:SSZ]\n"
         "                    [--zisa SECONDS] [--json] [--data-dir DIR] [--base-url URL] [--ca-file FILE]\n"
         "                    [--frames N] [--screenshot FILE.png] [--verbose]\n"
         "       nocturo --help | --version\n";
}

// The place the app applied last, in place of the default one; its stored offset unless
// --zisa gives another.
void takeStoredPlace(Flags& flags) {
  if (flags.request.place || flags.coordinatesGiven) return;
  const StoredPlace stored = readStoredPlace(flags.request.dataDir);
  flags.request.lat = stored.lat;
  flags.request.lon = stored.lon;
  flags.request.address = stored.address;
  if (!flags.zisaGiven) flags.request.zisaSec = stored.zisaSec;
}

int runSkyCommand(const std::vector<std::string>& args, bool storedPlace) {
  Flags flags = parseFlags(args);
  if (!flags.error.empty()) {
    std::fprintf(stderr, "nocturo sky: %s\n%s", flags.error.c_str(), skyUsage().c_str());
    return 2;
  }
  if (storedPlace) takeStoredPlace(flags);
  // The back end's clock says --at, so every lookup asks about that moment, as the app does
  // for its present.
  HeadlessBackend backend(flags.request.at);
  auto engine = openEngine(backend, flags.request.dataDir, flags.request.web);
  SkyReportData report = runSkyReport(*engine, flags.request);
  if (!report.placeFound) {
    std::fprintf(stderr, "nocturo sky: %s\n", report.lookupError.c_str());
    return 1;
  }
  const std::string out = flags.json ? skyReportJson(report) + "\n" : skyReportText(report);
  std::fputs(out.c_str(), stdout);
  const bool screenshotLost = !flags.request.screenshotPath.empty() && !report.screenshotWritten;
  if (screenshotLost) std::fprintf(stderr, "nocturo sky: could not write %s\n", flags.request.screenshotPath.c_str());
  if (!report.lookupError.empty()) {
    // The times printed are not the place's: say so and fail, rather than pass them off as local.
    std::fprintf(stderr, "nocturo sky: %s; the times shown are at UTC%+g h; --zisa gives the offset\n",
                 report.lookupError.c_str(), report.zisaSec / 3600.0);
    return 1;
  }
  return report.ready && !screenshotLost ? 0 : 1;
}

}  // namespace nocturo
