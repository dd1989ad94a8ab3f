// How `nocturo` picks its back end: the window where one can be opened (here SDL's offscreen
// driver), the headless report with --headless.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <set>

#include "core/Files.hpp"
#include "platform/Image.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/window/WindowBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

int runNocturo(const std::string& args, std::string* out) {
  std::string command = "SDL_VIDEODRIVER=offscreen " + std::string(NOCTURO_TEST_BINARY_DIR) + "/apps/nocturo " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out->append(buffer, n);
  return WEXITSTATUS(pclose(pipe));
}

// Distinct colours in the picture: a flat headless capture has one or two, a drawn sky many.
size_t colours(const std::string& png) {
  auto bytes = Files::readText(png);
  if (!bytes) return 0;
  auto image = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
  if (!image) return 0;
  std::set<uint32_t> seen;
  for (size_t i = 0; i < image->rgba.size(); i += 4)
    seen.insert((uint32_t{image->rgba[i]} << 16) | (uint32_t{image->rgba[i + 1]} << 8) | image->rgba[i + 2]);
  return seen.size();
}

TEST(WindowCommand, OpensTheWindowWhereItCanAndTheReportWithHeadless) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  HeadlessSensors sensors;
  if (auto probe = WindowBackend::open({}, sensors); !probe) GTEST_SKIP() << "no OpenGL context: " << probe.error();
  testing::TempDir dir;
  const std::string common = "--at 2025-10-07T01:00:00Z --frames 3 --data-dir " + dir.path() + " --base-url file://" +
                             testing::shippedDataDir() + "/ --screenshot ";
  std::string windowOut, headlessOut;
  // The headless run first: the window's run applies the place as a pick does, and stores it
  // with the offset its lookup finds, which a later run would show.
  ASSERT_EQ(runNocturo("--headless " + common + dir.file("headless.png"), &headlessOut), 0);
  ASSERT_EQ(runNocturo("--window 320x240 " + common + dir.file("window.png"), &windowOut), 0);
  EXPECT_GT(colours(dir.file("window.png")), 8u) << "the window drew the sky";
  EXPECT_LE(colours(dir.file("headless.png")), 2u) << "the headless capture is flat";
  EXPECT_EQ(windowOut, headlessOut) << "both print the same report";
  EXPECT_FALSE(windowOut.empty());
}

// A place on the command line opens the window's app on it as a pick would: the map page drawn
// over the place, and the place stored as the one the run applied, which a later plain run shows.
TEST(WindowCommand, APlaceOnTheCommandLineIsAppliedAsAPick) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  HeadlessSensors sensors;
  if (auto probe = WindowBackend::open({}, sensors); !probe) GTEST_SKIP() << "no OpenGL context: " << probe.error();
  testing::TempDir dir;
  const std::string flags = "--data-dir " + dir.path() + " --base-url file://" + testing::shippedDataDir() + "/ ";
  std::string out;
  ASSERT_EQ(runNocturo("--window 320x240 " + flags + "--place \"New York\" --at 2027-03-14T12:00:00Z --frames 2 --json " +
                           "--screenshot " + dir.file("map.png"),
                       &out),
            0);
  EXPECT_NE(out.find("\"zone\":\"America/New_York\""), std::string::npos) << out;
  EXPECT_GT(colours(dir.file("map.png")), 8u);
  std::string later;
  ASSERT_EQ(runNocturo("--headless " + flags, &later), 0);
  EXPECT_NE(later.find("Place: New York /United States of America\n"), std::string::npos) << later;
  EXPECT_NE(later.find("UTC-4 h"), std::string::npos) << "the offset the pick found: " << later;
}

TEST(WindowCommand, WithoutAPlaceOrAMomentItPlaysTheWholeAppInTheWindow) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  HeadlessSensors sensors;
  if (auto probe = WindowBackend::open({}, sensors); !probe) GTEST_SKIP() << "no OpenGL context: " << probe.error();
  testing::TempDir dir;
  ASSERT_TRUE(Files::writeText(dir.file("session.txt"), "now 2025-10-07T12:00:00Z\ntap FavCity\nwait 1\ndump\n"));
  const std::string flags = "--window 320x240 --data-dir " + dir.path() + " --base-url file://" +
                            testing::shippedDataDir() + "/ --gps 35.68,139.77 ";
  std::string out;
  ASSERT_EQ(runNocturo(flags + "--script " + dir.file("session.txt") + " --frames 2 --screenshot " + dir.file("map.png"), &out), 0);
  EXPECT_NE(out.find("\"page\":\"map\""), std::string::npos) << "the city list's pick opened the map page: " << out;
  EXPECT_GT(colours(dir.file("map.png")), 8u) << "the window drew the globe";
  std::string bad;
  EXPECT_EQ(runNocturo(flags + "--gps north", &bad), 2);
  EXPECT_EQ(runNocturo(flags + "--frames 1.5", &bad), 2);
}

}  // namespace
}  // namespace nocturo
