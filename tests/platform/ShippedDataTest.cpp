#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ShippedData.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

namespace fs = std::filesystem;

// A build tree with a DESTDIR staging folder inside it, an installed prefix elsewhere and a
// system-wide installation: which data folder each program reads.
TEST(ShippedData, EachProgramReadsItsOwnPrefixOrTheCheckout) {
  testing::TempDir dir;
  const std::string root = dir.path();
  for (const char* folder : {"build/stage/usr/share/nocturo/datafile", "opt/nocturo/share/nocturo/datafile",
                             "sys/share/nocturo/datafile", "checkout/data/datafile"})
    fs::create_directories(root + "/" + folder);
  const std::string checkout = root + "/checkout/data";
  struct Case {
    const char* program;
    const char* installed;
    std::string expected;
  } cases[] = {
      {"/build/apps/nocturo", "/sys/share/nocturo", checkout},
      {"/build/stage/usr/bin/nocturo", "/sys/share/nocturo", root + "/build/stage/usr/share/nocturo"},
      {"/opt/nocturo/bin/nocturo", "/sys/share/nocturo", root + "/opt/nocturo/share/nocturo"},
      {"/opt/nocturo/libexec/nocturo/nocturo-window", "/sys/share/nocturo", root + "/opt/nocturo/share/nocturo"},
      {"/home/bin/nocturo", "/sys/share/nocturo", root + "/sys/share/nocturo"},
      // Not below the build tree for sharing the start of its name; no data anywhere near:
      // it names its own prefix's folder, never the checkout's.
      {"/build-old/bin/nocturo", "/absent/share/nocturo", root + "/build-old/share/nocturo"},
      {"", "/sys/share/nocturo", checkout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const ShippedDataPlaces places{"../share/nocturo", root + "/build", checkout, root + c.installed,
                                   "../../share/nocturo"};
    const std::string program = *c.program ? root + c.program : "";
    EXPECT_EQ(shippedDataRoot(program, places), c.expected);
  }
}

TEST(ShippedData, ATestProgramIsInTheBuildTree) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "under node /proc/self/exe names node, not the test program; the page sets its own base URL";
#endif
  EXPECT_EQ(shippedDataRoot(runningProgramPath(), ShippedDataPlaces::ofThisBuild()),
            ShippedDataPlaces::ofThisBuild().checkout);
}

}  // namespace
}  // namespace nocturo
