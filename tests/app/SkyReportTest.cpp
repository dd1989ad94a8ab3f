#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/SkyReport.hpp"
#include "platform/Image.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {
namespace {

SkyRequest tokyo(const std::string& dataDir, const std::string& baseUrl) {
  SkyRequest r;
  r.lat = 35.681297f;
  r.lon = 139.76625f;
  r.at = DateTime::utc(2025, 10, 7, 1);
  r.zisaSec = 32400;
  r.dataDir = dataDir;
  r.baseUrl = baseUrl;
  r.loadTimeoutSeconds = 20;
  return r;
}

// The sky report as the command runs it: on a headless back end at the request's moment.
SkyReportData runSkyReport(const SkyRequest& request) {
  HeadlessBackend backend(request.at);
  return nocturo::runSkyReport(*openEngine(backend, request.dataDir, request.web), request);
}

TEST(SkyReport, FromTheShippedDataWithoutNetwork) {
  testing::TempDir dir;
  SkyReportData r = runSkyReport(tokyo(dir.path(), "file://" + testing::shippedDataDir() + "/"));
  ASSERT_TRUE(r.ready);
  auto j = nlohmann::json::parse(skyReportJson(r));
  for (const char* key : {"utc", "lat", "lon", "zisa_sec", "ready", "toast", "twilight_step", "phase_rate",
                          "next_full_day_txt", "next_zero_day_txt", "sun", "moon"})
    EXPECT_TRUE(j.contains(key)) << key;
  for (const char* key : {"ra_h", "dec_deg", "azimuth", "elevation", "up", "before_utc", "after_utc", "rate",
                          "start_txt", "end_txt", "startDate_txt", "endDate_txt"})
    EXPECT_TRUE(j["sun"].contains(key)) << key;
  EXPECT_EQ(j["utc"], "2025-10-07T01:00:00Z");
  EXPECT_EQ(j["toast"], nullptr);
  EXPECT_EQ(j["twilight_step"], 1);
  EXPECT_EQ(j["next_full_day_txt"], "10/7");
  EXPECT_EQ(j["next_zero_day_txt"], "10/21");
  EXPECT_NEAR(j["phase_rate"].get<double>(), 0.4955, 1e-3);
  // PyEphem 4.1.4, apparent geocentric at this moment: sun 12.860651 h / −5.532301°,
  // moon 0.704830 h / 6.879611°.
  EXPECT_NEAR(j["sun"]["ra_h"].get<double>(), 12.860651, 2.0 / 54000);
  EXPECT_NEAR(j["sun"]["dec_deg"].get<double>(), -5.532301, 2.0 / 3600);
  EXPECT_NEAR(std::fmod(j["moon"]["ra_h"].get<double>(), 24.0), 0.704830, 10.0 / 54000);
  EXPECT_NEAR(j["moon"]["dec_deg"].get<double>(), 6.879611, 10.0 / 3600);
  EXPECT_EQ(j["sun"]["start_txt"], "Rise");
  EXPECT_EQ(j["sun"]["startDate_txt"], "10/7\n05:43");
  EXPECT_EQ(j["sun"]["up"], true);
  EXPECT_TRUE(Files::exists(dir.file("loc_2025_local.csv")));
}

TEST(SkyReport, OverHttpsAndWhenTheFileCannotBeHad) {
  testing::TempDir dir;
  testing::TestHttpsServer server;
  server.body("/datafile/loc_2025.csv", *Files::readText(testing::shippedFile(2025)));
  SkyRequest request = tokyo(dir.path(), server.baseUrl());
  request.web.caFile = testing::TestHttpsServer::caFile();
  SkyReportData r = runSkyReport(request);
  EXPECT_TRUE(r.ready);
  EXPECT_FALSE(r.toast);

  testing::TempDir empty;
  request.dataDir = empty.path();
  request.at = DateTime::utc(2033, 1, 1);
  SkyReportData missing = runSkyReport(request);
  EXPECT_FALSE(missing.ready);
  ASSERT_TRUE(missing.toast);
  EXPECT_EQ(*missing.toast, "2033");
  auto j = nlohmann::json::parse(skyReportJson(missing));
  EXPECT_EQ(j["ready"], false);
  EXPECT_EQ(j["toast"], "2033");
  EXPECT_FALSE(j.contains("sun"));
}

// The command line as a user runs it.
int runNocturo(const std::string& args, std::string* out = nullptr) {
  std::string command = std::string(NOCTURO_TEST_BINARY_DIR) + "/apps/nocturo " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  int status = pclose(pipe);
  if (out) *out = text;
  return WEXITSTATUS(status);
}

TEST(SkyCommand, BadFlagsExitWithTwo) {
  for (const char* args : {"sky --lat 95", "sky --lon east", "sky --at yesterday", "sky --frobnicate 1", "sky --lat"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(runNocturo(args), 2);
  }
}

TEST(SkyCommand, PrintsJsonForAPlaceAndMoment) {
  testing::TempDir dir;
  std::string out;
  ASSERT_EQ(runNocturo("sky --lat 35.681297 --lon 139.76625 --at 2025-10-07T01:00:00Z --zisa 32400 --json --data-dir " +
                           dir.path() + " --base-url file://" + testing::shippedDataDir() + "/",
                       &out),
            0);
  auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["sun"]["endDate_txt"], "10/7\n17:13");
  EXPECT_EQ(j["zisa_sec"], 32400.0);
}

TEST(SkyCommand, ScriptedRunWritesAScreenshot) {
  testing::TempDir dir;
  const std::string png = dir.file("sky.png");
  ASSERT_EQ(runNocturo("sky --at 2025-10-07T01:00:00Z --frames 30 --screenshot " + png + " --data-dir " + dir.path() +
                       " --base-url file://" + testing::shippedDataDir() + "/"),
            0);
  auto bytes = Files::readText(png);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end())));
  EXPECT_EQ(runNocturo("sky --frames 2.5"), 2);
}

}  // namespace
}  // namespace nocturo
