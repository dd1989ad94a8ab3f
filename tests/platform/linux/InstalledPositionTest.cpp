#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "platform/linux/FixedPosition.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

// A gps setting that is no position is said on stderr with its source, not taken for "no
// location service" in silence.
TEST(InstalledPosition, AGpsSettingThatIsNoPositionIsSaidWithItsSource) {
  testing::TempDir dir;
  const std::string config = dir.file("config");
  std::vector<std::string> said;
  Log::Sink previous = Log::setErrorSink([&](const std::string& l) { said.push_back(l); });
  struct Case {
    std::string fileValue, envValue;
    bool position;
    std::string source;
  };
  const Case cases[] = {
      {"nan,nan", "", false, "from " + config},
      {"91,0", "", false, "from " + config},
      {"abc", "", false, "from " + config},
      {"35.68,139.77", "0,inf", false, "from the environment (NOCTURO_GPS)"},
      {"35.68, 139.77", "", true, ""},
      {"abc", "-33.87,151.21", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileValue + " / " + c.envValue);
    said.clear();
    ASSERT_TRUE(Files::writeText(config, "gps = " + c.fileValue + "\n"));
    if (c.envValue.empty()) unsetenv("NOCTURO_GPS");
    else setenv("NOCTURO_GPS", c.envValue.c_str(), 1);
    const auto fix = installedFixedPosition(InstallationSettings::load(config));
    EXPECT_EQ(fix.has_value(), c.position);
    if (c.position) {
      EXPECT_TRUE(said.empty());
      continue;
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].starts_with("nocturo: the installation setting gps " + c.source + " (\"")) << said[0];
    EXPECT_NE(said[0].find("is not LAT,LON in degrees"), std::string::npos) << said[0];
  }
  unsetenv("NOCTURO_GPS");
  said.clear();
  ASSERT_TRUE(Files::writeText(config, "# no position\n"));
  EXPECT_FALSE(installedFixedPosition(InstallationSettings::load(config)));
  EXPECT_TRUE(said.empty()) << "none given is nothing to say";
  Log::setErrorSink(std::move(previous));
}

}  // namespace
}  // namespace nocturo
