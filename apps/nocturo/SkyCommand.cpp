#include "SkyCommand.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/SkyReport.hpp"
#include "platform/Clock.hpp"
#include "platform/Files.hpp"
#include "platform/InstallationSettings.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace nocturo {
namespace {

std::optional<float> number(const std::string& text, float low, float high) {
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || errno != 0 || *end != '\0' || !std::isfinite(v) || v < low || v > high) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

SkyFlags parseSkyFlags(const std::vector<std::string>& args) {
  SkyFlags f;
  InstallationSettings installation = InstallationSettings::load();
  f.request.at = SystemClock().utcNow();
  f.request.dataDir = Files::defaultDataDirectory();
  f.request.baseUrl = installation.baseUrl;
  f.request.web.caFile = installation.caFile;
  for (size_t i = 0; i < args.size() && f.error.empty(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--json") {
      f.json = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      f.error = flag.starts_with("--") ? flag + " needs a value" : "unknown argument " + flag;
      break;
    }
    const std::string& value = args[++i];
    if (flag == "--lat") {
      if (auto v = number(value, -90, 90)) f.request.lat = *v;
      else f.error = "--lat takes degrees from -90 to 90, not " + value;
    } else if (flag == "--lon") {
      if (auto v = number(value, -180, 180)) f.request.lon = *v;
      else f.error = "--lon takes degrees from -180 to 180, not " + value;
    } else if (flag == "--zisa") {
      if (auto v = number(value, -86400, 86400)) f.request.zisaSec = *v;
      else f.error = "--zisa takes seconds from -86400 to 86400, not " + value;
    } else if (flag == "--at") {
      if (auto t = DateTime::parseIso8601(value)) f.request.at = *t;
      else f.error = "--at takes a UTC time such as 2025-10-07T01:00:00Z, not " + value;
    } else if (flag == "--frames") {
      if (auto v = number(value, 0, 100000); v && *v == std::floor(*v)) f.request.extraFrames = static_cast<int>(*v);
      else f.error = "--frames takes a whole number of frames, not " + value;
    } else if (flag == "--screenshot") {
      f.request.screenshotPath = value;
    } else if (flag == "--data-dir") {
      f.request.dataDir = value;
    } else if (flag == "--base-url") {
      f.request.baseUrl = value.ends_with("/") ? value : value + "/";
    } else if (flag == "--ca-file") {
      f.request.web.caFile = value;
    } else {
      f.error = "unknown flag " + flag;
    }
  }
  return f;
}

std::string skyUsage() {
  return "usage: nocturo [sky] [--lat DEG] [--lon DEG] [--at YYYY-MM-DDTHH:MM:SSZ] [--zisa SECONDS]\n"
         "                    [--json] [--data-dir DIR] [--base-url URL] [--ca-file FILE]\n"
         "                    [--frames N] [--screenshot FILE.png]\n";
}

int runSkyCommand(const std::vector<std::string>& args) {
  SkyFlags flags = parseSkyFlags(args);
  if (!flags.error.empty()) {
    std::fprintf(stderr, "nocturo sky: %s\n%s", flags.error.c_str(), skyUsage().c_str());
    return 2;
  }
  HeadlessBackend backend(flags.request.at);
  auto engine = openEngine(backend, flags.request.dataDir, flags.request.web);
  SkyReportData report = runSkyReport(*engine, flags.request);
  const std::string out = flags.json ? skyReportJson(report) + "\n" : skyReportText(report);
  std::fputs(out.c_str(), stdout);
  if (!flags.request.screenshotPath.empty() && !report.screenshotWritten)
    std::fprintf(stderr, "nocturo sky: could not write %s\n", flags.request.screenshotPath.c_str());
  return report.ready ? 0 : 1;
}

}  // namespace nocturo
