// GMT's library, and GDAL, netCDF and HDF5 with it, are opened by the first map that draws its
// ground: a run that draws none (the sky report, a session that opens no map) starts without
// loading them, which was most of its start-up time.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "drivers/ScriptedSession.hpp"
#include "drivers/SkyReport.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

// The libraries only a map's ground needs, as their files are named in /proc/self/maps.
const char* const kMapOnlyLibraries[] = {"/libgmt.so", "/libgdal.so", "/libnetcdf.so", "/libhdf5"};

// The map-only libraries this process has mapped, one file a line.
std::string mappedMapLibraries() {
  std::string found;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t path = line.find('/');
    if (path == std::string::npos) continue;
    for (const char* library : kMapOnlyLibraries)
      if (line.find(library, path) != std::string::npos && found.find(line.substr(path)) == std::string::npos)
        found += line.substr(path) + "\n";
  }
  return found;
}

// Plays `run` in a new process of this test program (the threadsafe death-test style starts one
// afresh), so that neither a map an earlier case drew nor anything else of this process hides
// or fakes what the run itself loads; a library the program links is mapped there as well.
void expectNoMapLibraryAfter(const std::function<std::string()>& run) {
#if defined(__EMSCRIPTEN__) || !GTEST_HAS_DEATH_TEST
  (void)run;
  GTEST_SKIP() << "the browser build draws no GSHHG ground and has no shared libraries to load";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string failed = run();
        const std::string loaded = mappedMapLibraries();
        std::fputs((failed.empty() ? "" : failed + "\n").c_str(), stderr);
        std::fputs(loaded.empty() ? "" : ("loaded:\n" + loaded).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(failed.empty() && loaded.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
#endif
}

const std::string& shippedBaseUrl() {
  static const std::string url = "file://" + testing::shippedDataDir() + "/";
  return url;
}

TEST(MapLibraryLoad, TheSkyReportLoadsNoMapLibrary) {
  expectNoMapLibraryAfter([]() -> std::string {
    testing::TempDir dir;
    SkyRequest request;
    request.lat = 69.6496f;  // Tromsø, whose map would need a shoreline
    request.lon = 18.956f;
    request.at = DateTime::utc(2025, 10, 7, 1);
    request.zisaSec = 7200;
    request.dataDir = dir.path();
    request.baseUrl = shippedBaseUrl();
    request.loadTimeoutSeconds = 20;
    HeadlessBackend backend(request.at);
    const SkyReportData report = runSkyReport(*openEngine(backend, request.dataDir, request.web), request);
    return report.ready ? "" : "the sky report was not ready";
  });
}

TEST(MapLibraryLoad, AScriptedSessionWithoutAMapLoadsNoMapLibrary) {
  expectNoMapLibraryAfter([]() -> std::string {
    testing::TempDir dir;
    SessionOptions options;
    options.dataDir = dir.path();
    options.baseUrl = shippedBaseUrl();
    options.startUpWallSeconds = 30;
    ScriptedSession session(options);
    auto steps = parseScript("now 2025-10-07T01:00:00Z\ndump\nkey up\nkey up\nwait 1\ndump\n");
    if (!steps) return steps.error();
    std::vector<std::string> dumps;
    auto played = session.play(*steps, [&](const std::string& line) { dumps.push_back(line); });
    if (!played) return played.error();
    if (dumps.size() != 2 || dumps[1].find("\"page\":\"location\"") == std::string::npos)
      return "the session left the location page";
    return "";
  });
}

}  // namespace
}  // namespace nocturo
