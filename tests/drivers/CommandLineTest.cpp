#include <gtest/gtest.h>

#include <filesystem>

#include "core/Files.hpp"
#include "drivers/CommandLine.hpp"
#include "support/EngineFixture.hpp"
#include "support/RunNocturo.hpp"

namespace nocturo {
namespace {

struct BadLine {
  std::vector<std::string> args;
  std::string error;
};

// One set of rules for every command: the window's, the sky's and the scripted run's flags
// are refused alike.
TEST(CommandLine, RefusesTheSameFaultsForEveryCommand) {
  const std::vector<BadLine> cases = {
      {{"--headless", "--script", "-", "--data-dir", "--json"}, "--data-dir needs a value"},
      {{"--script", "--frames", "3"}, "--script needs a value"},
      {{"sky", "--data-dir", ""}, "--data-dir needs a value, not an empty text"},
      {{"--gps"}, "--gps needs a value"},
      {{"--frames", "216001"}, "--frames takes a whole number of frames from 0 to 216000"},
      {{"sky", "--frames", "216001"}, "--frames takes a whole number of frames from 0 to 216000"},
      {{"--frames", "1.5"}, "--frames takes a whole number"},
      {{"--frames", "0x10"}, "--frames takes a whole number"},
      {{"--lat", " 45"}, "--lat takes degrees from -90 to 90"},
      {{"--lat", "0x10"}, "--lat takes degrees from -90 to 90"},
      {{"--lon", "nan"}, "--lon takes degrees from -180 to 180"},
      {{"--zisa", "1e400"}, "--zisa takes seconds"},
      {{"--at", "2025-10-07T01:00:00"}, "--at takes a UTC time"},
      {{"--at", "2025-1-7T1:0Z"}, "--at takes a UTC time"},
      {{"--window", "100x100"}, "--window takes a size such as 1280x720"},
      {{"--window", "1280x"}, "--window takes a size such as 1280x720"},
      {{"stray"}, "unknown argument stray"},
      {{"--frobnicate", "1"}, "unknown flag --frobnicate"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    auto line = readCommandLine(c.args);
    ASSERT_FALSE(line);
    EXPECT_NE(line.error().find(c.error), std::string::npos) << line.error();
  }
}

TEST(CommandLine, ReadsEachValueOnce) {
  auto line = readCommandLine({"--headless", "sky", "--lat", "-33.87", "--lon", "151.21", "--at",
                               "2025-10-07T01:00:00.250Z", "--frames", "216000", "--window", "720x1280",
                               "--base-url", "file:///x", "--json"});
  ASSERT_TRUE(line) << line.error();
  EXPECT_TRUE(line->sky);
  EXPECT_TRUE(line->headless);
  EXPECT_TRUE(line->json);
  EXPECT_FLOAT_EQ(*line->lat, -33.87f);
  EXPECT_FLOAT_EQ(*line->lon, 151.21f);
  EXPECT_EQ(*line->at, DateTime::utc(2025, 10, 7, 1).addSeconds(0.25));
  EXPECT_EQ(*line->frames, 216000);
  EXPECT_EQ(*line->windowWidth, 720);
  EXPECT_EQ(*line->windowHeight, 1280);
  EXPECT_EQ(line->baseUrl, "file:///x/");
  EXPECT_EQ(line->firstNotIn({"--headless", "--lat", "--lon", "--at", "--frames", "--window", "--base-url"}), "--json");
}

TEST(CommandLine, PlainDecimalsAndUtcTimesOnly) {
  for (const char* good : {"0", "-1.5", "+2", ".5", "3.", "1e3", "-2.5E-2"}) {
    SCOPED_TRACE(good);
    EXPECT_TRUE(parseDecimal(good));
  }
  for (const char* bad : {"", " 1", "1 ", "0x10", "inf", "nan", "1e", ".", "-", "1.2.3", "1e400"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseDecimal(bad));
  }
  for (const char* good : {"2025-10-07T01:00Z", "2025-10-07T01:00:00Z", "2025-10-07T01:00:00.5Z"}) {
    SCOPED_TRACE(good);
    EXPECT_TRUE(parseUtcTime(good));
  }
  for (const char* bad : {"2025-10-07T01:00:00", "2025-1-07T01:00:00Z", "2025-10-07 01:00:00Z", "2025-10-07T01:00:00Z "}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseUtcTime(bad));
  }
}

// --almanac stands for the installation setting rise_set = almanac; a setting the app does
// not know is refused, not taken for the default.
TEST(CommandLine, TheRiseSetConvention) {
  auto line = readCommandLine({"sky", "--almanac", "--json"});
  ASSERT_TRUE(line) << line.error();
  EXPECT_TRUE(line->almanac);
  EXPECT_EQ(line->installation.riseSet, "almanac");
  EXPECT_EQ(line->firstNotIn({"--json"}), "--almanac");

  testing::TempDir config;
  ASSERT_TRUE(Files::writeText(config.file("config"), "rise_set = almanac\n"));
  EXPECT_EQ(InstallationSettings::load(config.file("config")).riseSet, "almanac");
  setenv("NOCTURO_RISE_SET", "refracted", 1);
  const auto r = testing::runNocturo("sky --json");
  unsetenv("NOCTURO_RISE_SET");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("rise_set takes geometric or almanac"), std::string::npos) << r.err;
}

// A flag taken for another's value once made a folder named "--json" in the working directory.
TEST(CommandLine, AScriptedRunWithAMissingValueExitsBeforeTouchingAnything) {
  const auto r = testing::runNocturo("--headless --script - --data-dir --json", "dump\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--data-dir needs a value"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists("--json"));
}

}  // namespace
}  // namespace nocturo
