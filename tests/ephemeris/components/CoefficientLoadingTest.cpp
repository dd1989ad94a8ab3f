#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <functional>

#include "ephemeris/FileMutations.hpp"
#include "MoonLocationFixture.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
#include "support/LogCapture.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

using testing::editLines;
using testing::withoutCheckLine;

class CoefficientLoadingTest : public GetMoonLocationTest {
 protected:
  std::string shipped2025() { return *Files::readText(testing::shippedFile(2025)); }
  // Both ways a hostile file reaches the app: as the answer of the data server, and as a
  // cache file left by an earlier run (then fetched anew, and refused again).
  void expectRefused(const std::string& text, const std::string& reason) {
    server.body("/datafile/loc_2025.csv", text);
    for (bool cached : {false, true}) {
      SCOPED_TRACE(cached ? "pre-seeded as cache" : "served");
      newRun();
      if (cached) {
        ASSERT_TRUE(Files::writeText(cachePath(2025), text));
      }
      testing::LogCapture log;
      ASSERT_TRUE(load(DateTime::utc(2025, 10, 7)));
      EXPECT_FALSE(m().isFileReady);
      EXPECT_TRUE(log.contains(reason)) << ::testing::PrintToString(log.lines);
      EXPECT_TRUE(sky.toast->activeSelf());
      EXPECT_EQ(sky.ui->toastText(), "2025");
      EXPECT_FALSE(Files::exists(cachePath(2025)));
      EXPECT_FALSE(Files::exists(cachePath(2025) + ".part"));
      sky.main->pointTimePosition(DateTime::utc(2025, 10, 7));
      EXPECT_FALSE(m().lastCrossings);  // no position from it, ever
    }
  }
};

// Files that parse but would give false positions or none: each is refused at load with its
// fault named, never cached, and the year is shown as for a failed download.
TEST_F(CoefficientLoadingTest, HostileFilesAreRefusedAndNeverCached) {
  const std::string good = shipped2025();
  const std::string plain = withoutCheckLine(good);
  auto setCell = [&](const std::string& kind, size_t cell, const std::string& value) {
    return editLines(plain, kind, [&](std::vector<std::string>& c) {
      if (c[1] == "0" || kind.starts_with("A_") || kind.starts_with("B_")) c[cell] = value;
    });
  };
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"the first moon line twice", testing::withFirstLineTwice(plain, "moon"), "distance"},
      {"a huge coefficient", setCell("sun", 5, "3.4e38"), "right ascension"},
      {"a count past int", setCell("A_sun", 1, "2147483648"), "no sun interval"},
      {"a count with an exponent", setCell("A_moon", 1, "1e3"), "no moon interval"},
      {"a hexadecimal count", setCell("A_sun", 1, "0x17"), "no sun interval"},
      {"a bound past int", setCell("A_moon", 3, "2147483647"), "bound 2147483647 outside -400..800"},
      {"a gap between intervals", setCell("B_moon", 50, "192"), "no moon interval holds day 192"},
      {"a declination past the pole", setCell("sun", 3, "95"), "declination"},
      {"a sun distance cell off", setCell("sun", 4, "95"), "distance 95"},
      {"the check line no longer matching", editLines(good, "moon", [](std::vector<std::string>& c) {
         if (c[1] == "3") c[7] = "0.5";
       }), "check line does not match"},
      {"two MiB of blank lines", std::string(2u << 20, '\n'), "bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectRefused(c.text, c.reason);
  }
}

TEST_F(CoefficientLoadingTest, AFileFromAnotherProducerWithoutTheCheckLineLoads) {
  server.body("/datafile/loc_2025.csv", withoutCheckLine(shipped2025()));
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 7)));
  EXPECT_TRUE(m().isFileReady);
}

// A full disk: the side file the download is written to cannot be completed. Nothing is left
// behind, and the year is shown as for a failed download.
TEST_F(CoefficientLoadingTest, AWriteThatFailsLeavesNoSideFile) {
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previous = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool loaded = load(DateTime::utc(2025, 10, 7));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(m().isFileReady);
  EXPECT_FALSE(Files::exists(cachePath(2025) + ".part"));
  EXPECT_FALSE(Files::exists(cachePath(2025)));
  EXPECT_EQ(sky.ui->toastText(), "2025");
}

// A neighbouring year that a search reaches into loads quietly: it neither takes down what
// something else has put up nor reports its own failure when nothing needed it.
TEST_F(CoefficientLoadingTest, ANeighbourYearLoadsQuietly) {
  ASSERT_TRUE(load(DateTime::utc(2025, 12, 31, 23, 30)));
  frames(61);  // the indicator of the start-up load has gone
  sky.ui->showLoading();
  sky.ui->showToast("GPS Loading...", -1);
  recompute(DateTime::utc(2025, 12, 31, 23, 30), 35.681297f, 139.76625f);
  ASSERT_NE(m().coefficients(2026), nullptr);
  frames(120);
  EXPECT_TRUE(sky.loading->activeSelf());
  EXPECT_TRUE(sky.toast->activeSelf());
  EXPECT_EQ(sky.ui->toastText(), "GPS Loading...");

  server.body("/datafile/loc_2024.csv", "gone", 404);
  recompute(DateTime::utc(2025, 1, 1, 3), 35.681297f, 139.76625f);
  EXPECT_EQ(sky.ui->toastText(), "GPS Loading...");
  EXPECT_FALSE(m().lastCrossings->unknown.any());
}

}  // namespace
}  // namespace nocturo
