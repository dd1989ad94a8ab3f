#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Files.hpp"
#include "platform/InstallationSettings.hpp"
#include "core/Log.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

TEST(InstallationSettings, ConfigFileAndEnvironment) {
  testing::TempDir dir;
  ASSERT_TRUE(Files::writeText(dir.file("config"), "# Nocturo\nbase_url = https://data.example/app\n ca_file=/x.pem \nbogus\n"));
  // A value inherited from the shell would win over the file and fail the first expectation.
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

namespace nocturo {
namespace {

// Captures what is said on stderr while it lives.
struct ErrorCapture {
  ErrorCapture() { previous = Log::setErrorSink([this](const std::string& l) { lines.push_back(l); }); }
  ~ErrorCapture() { Log::setErrorSink(std::move(previous)); }
  std::vector<std::string> lines;
  Log::Sink previous;
};

TEST(InstallationSettings, AStoreUrlLongerThan2000BytesIsSaidWithItsSourceAndNotShared) {
  testing::TempDir dir;
  const std::string config = dir.file("config");
  const std::string longest = "https://nocturo.app/" + std::string(InstallationSettings::kMaxStoreUrlBytes - 20, 'a');
  struct Case {
    std::string what, fileValue, envValue, expectedUrl, said;
  };
  const Case cases[] = {
      {"2000 bytes", longest, "", longest, ""},
      {"200 kB in the file", std::string(200'000, 'u'), "", "",
       "nocturo: the installation setting store_url from " + config + " is 200000 bytes long, more than 2000"},
      {"2001 bytes in the environment", "https://ok.example/", longest + "b", "",
       "nocturo: the installation setting store_url from the environment (NOCTURO_STORE_URL) is 2001 bytes long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Files::writeText(config, "store_url = " + c.fileValue + "\n"));
    if (c.envValue.empty()) unsetenv("NOCTURO_STORE_URL");
    else setenv("NOCTURO_STORE_URL", c.envValue.c_str(), 1);
    ErrorCapture errors;
    const InstallationSettings loaded = InstallationSettings::load(config);
    EXPECT_TRUE(errors.lines.empty()) << "loading says nothing: each process of a run loads them";
    EXPECT_EQ(loaded.usableStoreUrl(), c.expectedUrl);
    if (c.said.empty()) {
      EXPECT_TRUE(errors.lines.empty());
    } else {
      ASSERT_EQ(errors.lines.size(), 1u);
      EXPECT_TRUE(errors.lines[0].starts_with(c.said)) << errors.lines[0].substr(0, 200);
      EXPECT_LT(errors.lines[0].size(), 400u) << "the value itself is not repeated";
    }
  }
  unsetenv("NOCTURO_STORE_URL");
}

}  // namespace
}  // namespace nocturo
