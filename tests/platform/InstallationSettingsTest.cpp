#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Files.hpp"
#include "platform/InstallationSettings.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

TEST(InstallationSettings, ConfigFileAndEnvironment) {
  testing::TempDir dir;
  ASSERT_TRUE(Files::writeText(dir.file("config"), "# Nocturo\nbase_url = https://data.example/app\n ca_file=/x.pem \nbogus\n"));
  unsetenv("NOCTURO_BASE_URL");
  InstallationSettings s = InstallationSettings::load(dir.file("config"));
  EXPECT_EQ(s.baseUrl, "https://data.example/app/");
  EXPECT_EQ(s.caFile, "/x.pem");
  setenv("NOCTURO_BASE_URL", "https://other.example/", 1);
  EXPECT_EQ(InstallationSettings::load(dir.file("config")).baseUrl, "https://other.example/");
  unsetenv("NOCTURO_BASE_URL");
  EXPECT_TRUE(InstallationSettings::load(dir.file("absent")).baseUrl.starts_with("file://"));
}

}  // namespace
}  // namespace nocturo
