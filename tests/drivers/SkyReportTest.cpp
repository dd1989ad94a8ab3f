#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "drivers/SkyReport.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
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

// The report reads where the bodies come to rest: their motion is jumped to its end, not
// played for the two seconds (120 frames) it takes on the screen. What frames remain are the
// loading indicator's one second, which the toast and indicator read off must see pass.
TEST(SkyReport, JumpsTheMotionToItsEnd) {
  testing::TempDir dir;
  const SkyRequest request = tokyo(dir.path(), "file://" + testing::shippedDataDir() + "/");
  HeadlessBackend backend(request.at);
  auto engine = openEngine(backend, request.dataDir, request.web);
  SkyReportData r = nocturo::runSkyReport(*engine, request);
  ASSERT_TRUE(r.ready);
  EXPECT_EQ(engine->tweens().count(), 0u);
  EXPECT_LE(engine->frameCount(), 64u);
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
  // The published moments: full moon 03:47 UTC on 7 October, new moon 12:25 UTC on 21 October.
  auto near = [&](const char* key, const DateTime& published) {
    SCOPED_TRACE(key);
    const auto at = DateTime::parseIso8601(j[key].get<std::string>());
    ASSERT_TRUE(at);
    EXPECT_EQ(at->second(), 0);
    EXPECT_NEAR((*at - published).totalMinutes(), 0, 3);
  };
  near("next_full_utc", DateTime::utc(2025, 10, 7, 3, 47));
  near("next_new_utc", DateTime::utc(2025, 10, 21, 12, 25));
  // They come after the keys that were there before them.
  const std::string text = skyReportJson(r);
  EXPECT_GT(text.find("\"next_full_utc\""), text.find("\"zone_offset_sec\""));
  EXPECT_GT(text.find("\"next_new_utc\""), text.find("\"next_full_utc\""));
  // PyEphem 4.1.4, apparent geocentric at this moment: sun 12.860651 h / −5.532301°,
  // moon 0.704830 h / 6.879611°.
  EXPECT_NEAR(j["sun"]["ra_h"].get<double>(), 12.860651, 2.0 / 54000);
  EXPECT_NEAR(j["sun"]["dec_deg"].get<double>(), -5.532301, 2.0 / 3600);
  EXPECT_NEAR(std::fmod(j["moon"]["ra_h"].get<double>(), 24.0), 0.704830, 10.0 / 54000);
  EXPECT_NEAR(j["moon"]["dec_deg"].get<double>(), 6.879611, 10.0 / 3600);
  EXPECT_EQ(j["sun"]["start_txt"], "Rise");
  EXPECT_EQ(j["sun"]["startDate_txt"], "10/7\n05:44");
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

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace nocturo {
namespace {

const std::string kShippedUrl = "file://" + testing::shippedDataDir() + "/";

// A polar bar has no marker position: its rate is null, its state "polar". Here, at
// midsummer, the sun stays up through the 24 hours either side.
TEST(SkyReport, APolarBarHasNoRate) {
  testing::TempDir dir;
  SkyRequest r = tokyo(dir.path(), kShippedUrl);
  r.lat = 78.22f;
  r.lon = 15.65f;
  r.at = DateTime::utc(2025, 6, 21, 12);
  r.zisaSec = 7200;
  SkyReportData report = runSkyReport(r);
  ASSERT_TRUE(report.ready);
  auto j = nlohmann::json::parse(skyReportJson(report));
  EXPECT_EQ(j["sun"]["start_txt"], "Polar\nday");
  EXPECT_EQ(j["sun"]["bar_state"], "polar");
  EXPECT_EQ(j["sun"]["rate"], nullptr);
  EXPECT_EQ(j["sun"]["before_utc"], "2025-06-21T12:00:00Z");
  EXPECT_EQ(j["sun"]["after_utc"], "2025-06-21T12:00:00Z");
}

// A crossing on one side only is shown: the sun that stays up through the 24 hours before
// noon and sets that night, the moon far north that sets hours later with no rise in the day
// before.
TEST(SkyReport, AOneSidedBarShowsItsCrossing) {
  struct Case {
    const char* name;
    float lat, lon;
    DateTime at;
    bool sun;  // which bar is one-sided
    const char* after;
  };
  const Case cases[] = {
      {"sun, late summer", 78.22f, 15.65f, DateTime::utc(2025, 8, 21, 12), true, "2025-08-21T22:55:00Z"},
      {"moon, polar winter", 79.3f, 0.0f, DateTime::utc(2031, 12, 4, 23, 59), false, "2031-12-05T14:00:00Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    SkyRequest r = tokyo(dir.path(), kShippedUrl);
    r.lat = c.lat;
    r.lon = c.lon;
    r.at = c.at;
    SkyReportData report = runSkyReport(r);
    ASSERT_TRUE(report.ready);
    auto j = nlohmann::json::parse(skyReportJson(report));
    const auto& b = j[c.sun ? "sun" : "moon"];
    EXPECT_EQ(b["bar_state"], "one_sided");
    EXPECT_EQ(b["up"], true);
    EXPECT_EQ(b["start_txt"], SetRiseTime::kNoCrossing);
    EXPECT_EQ(b["startDate_txt"], "--:--");
    EXPECT_EQ(b["end_txt"], "Set");
    EXPECT_EQ(b["before_utc"], nullptr);
    EXPECT_EQ(b["after_utc"], c.after);
    EXPECT_EQ(b["rate"], nullptr);
  }
}

struct CommandRun {
  int status;
  std::string out, err;
};

// The command line with its own environment, stdout and stderr kept apart.
CommandRun nocturo(const std::string& args, const std::string& environment = "") {
  testing::TempDir capture;
  const std::string command = environment + " " + std::string(NOCTURO_TEST_BINARY_DIR) + "/apps/nocturo " + args +
                              " >" + capture.file("out") + " 2>" + capture.file("err");
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), Files::readText(capture.file("out")).value(), Files::readText(capture.file("err")).value()};
}

TEST(SkyCommand, HelpAndVersion) {
  for (const char* args : {"--help", "sky --help", "-h", "sky --lat 1 --help"}) {
    SCOPED_TRACE(args);
    CommandRun r = nocturo(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("usage: nocturo")) << r.out;
    EXPECT_EQ(r.err, "");
  }
  CommandRun v = nocturo("--version");
  EXPECT_EQ(v.status, 0);
  EXPECT_TRUE(v.out.starts_with("nocturo 0.")) << v.out;
}

// Flags a user may get wrong: each refused with its reason, exit 2, and nothing done.
TEST(SkyCommand, FlagsThatCannotBeMeantAreRefused) {
  testing::TempDir dir;
  struct Case {
    std::string args;
    const char* reason;
  };
  const Case cases[] = {
      {"sky --data-dir --json", "--data-dir needs a value"},
      {"sky --data-dir \"\"", "--data-dir needs a value, not an empty text"},
      {"sky --screenshot \"\" --data-dir " + dir.path(), "--screenshot needs a value"},
      {"sky --lat 0x10", "--lat takes degrees"},
      {"sky --lat \" 45\"", "--lat takes degrees"},
      {"sky --lat 45abc", "--lat takes degrees"},
      {"sky --lon inf", "--lon takes degrees"},
      {"sky --zisa nan", "--zisa takes seconds"},
      {"sky --frames 1e400", "--frames takes a whole number"},
      {"sky --at 2026-6-1T1:2:3", "--at takes a UTC time"},
      {"sky --at 2026-06-01T01:02:03", "--at takes a UTC time"},
      {"sky --at \"2026-06-01T01:02:03Z \"", "--at takes a UTC time"},
      {"sky --frobnicate 1", "unknown flag --frobnicate"},
      {"sky stray", "unknown argument stray"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    CommandRun r = nocturo(c.args, "cd " + dir.path() + " &&");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // no folder "--json", nothing written
  EXPECT_EQ(nocturo("sky --lat -33.8688 --lon 151.2093 --at 2025-10-07T01:00Z --json --data-dir " + dir.path() +
                    " --base-url " + kShippedUrl).status,
            0);
}

// The debug log goes to the state directory, and to stderr only with --verbose.
TEST(SkyCommand, QuietByDefaultWithTheLogInTheStateDirectory) {
  testing::TempDir dir;
  const std::string env = "XDG_STATE_HOME=" + dir.file("state");
  const std::string args = "sky --at 2025-10-07T01:00:00Z --data-dir " + dir.file("data") + " --base-url " + kShippedUrl;
  CommandRun quiet = nocturo(args, env);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
  auto log = Files::readText(dir.file("state/nocturo/log"));
  ASSERT_TRUE(log);
  EXPECT_NE(log->find("pointTimePosition"), std::string::npos);
  CommandRun verbose = nocturo(args + " --verbose", env);
  EXPECT_EQ(verbose.status, 0);
  EXPECT_NE(verbose.err.find("pointTimePosition"), std::string::npos);
  EXPECT_EQ(verbose.out, quiet.out);
}

// A store that cannot be read is moved aside, the user is told once, and the run goes on
// with a fresh store that keeps what it saves.
TEST(SkyCommand, ABrokenStoreIsMovedAsideAndSaidOnce) {
  testing::TempDir dir;
  ASSERT_TRUE(Files::writeText(dir.file("settings.db"), "this is not a database, it is a shopping list"));
  const std::string args = "sky --at 2025-10-07T01:00:00Z --data-dir " + dir.path() + " --base-url " + kShippedUrl;
  CommandRun r = nocturo(args, "XDG_STATE_HOME=" + dir.file("state"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("was moved to " + dir.file("settings.db.broken-")), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  auto store = StoredSettings::open(dir.file("settings.db"));
  ASSERT_TRUE(store) << store.error();
  EXPECT_EQ((*store)->getFloat("zisa_sec", -1), 0.0f);
  CommandRun again = nocturo(args, "XDG_STATE_HOME=" + dir.file("state"));
  EXPECT_EQ(again.err, "");
}

// The two moments of the field report, as the command prints them.
TEST(SkyCommand, CrossingsAtAYearStartAndInsideTheDroppedSeconds) {
  testing::TempDir dir;
  struct Case {
    const char* at;
    const char* start, *end;
  };
  const Case cases[] = {{"2024-01-01T03:00:00Z", "1/1\n06:55", "1/1\n16:34"},
                        {"2025-10-06T20:44:50Z", "10/7\n05:44", "10/7\n17:13"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    CommandRun r = nocturo(std::string("sky --at ") + c.at + " --zisa 32400 --json --data-dir " + dir.path() + " --base-url " +
                    kShippedUrl);
    ASSERT_EQ(r.status, 0);
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["sun"]["start_txt"], "Rise");
    EXPECT_EQ(j["sun"]["startDate_txt"], c.start);
    EXPECT_EQ(j["sun"]["endDate_txt"], c.end);
    EXPECT_EQ(j["toast"], nullptr);
    for (const char* body : {"sun", "moon"})
      for (const char* key : {"before_utc", "after_utc"})
        EXPECT_TRUE(j[body][key].get<std::string>().ends_with(":00Z")) << j[body][key];
  }
}

}  // namespace
}  // namespace nocturo
