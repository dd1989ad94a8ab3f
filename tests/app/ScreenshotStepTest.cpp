// A scripted screenshot that cannot be written is a step that cannot be played: the session
// stops at its line (exit 2 from the command line), and no cut-off file is left.
#include <gtest/gtest.h>

#include "drivers/ScriptedSession.hpp"
#include "core/Files.hpp"
#include "platform/PictureDecoding.hpp"
#include "support/FullDisk.hpp"
#include "support/LogCapture.hpp"
#include "support/RunNocturo.hpp"
#include "SessionPlay.hpp"

namespace nocturo {
namespace {

class ScreenshotStepTest : public ::testing::Test {
 protected:
  ScreenshotStepTest() : session(testing::shippedDataSession(dir.path())) {}
  Result<bool> play(const std::string& script) {
    auto steps = parseScript(script);
    if (!steps) return Error{steps.error()};
    return session.play(*steps, [](const std::string&) {});
  }
  testing::LogCapture log;
  testing::TempDir dir;
  ScriptedSession session;
};

TEST_F(ScreenshotStepTest, AScreenshotOnAFullDiskStopsTheSessionAtItsLine) {
  const std::string path = dir.file("full.png");
  Result<bool> played = Error{""};
  {
    testing::FullDisk full;
    played = play("now 2025-10-07T01:00:00Z\nscreenshot " + path + "\ndump\n");
  }
  ASSERT_FALSE(played.ok());
  EXPECT_TRUE(played.error().starts_with("line 2: screenshot not written: cannot write " + path)) << played.error();
  EXPECT_FALSE(Files::exists(path));
  EXPECT_FALSE(Files::exists(path + ".part"));
  EXPECT_TRUE(play("screenshot " + path + "\n").ok());
  EXPECT_TRUE(checkPngFile(path).ok());
}

TEST(ScreenshotCommand, AScreenshotThatCannotBeWrittenIsLineNAndExitTwo) {
  testing::TempDir dir;
  const std::string flags = "--headless --script - --data-dir " + dir.path() + " --base-url file://" +
                            testing::shippedDataDir() + "/";
  struct Case {
    std::string target, reason;
  };
  const Case cases[] = {{"/", "Is a directory"},
                        {"nosuchdir/x.png", "No such file or directory"},
                        {dir.path(), "Is a directory"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    auto r = testing::runNocturo(flags, "now 2025-10-07T01:00:00Z\nscreenshot " + c.target + "\ndump\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 2: screenshot not written: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << "the dump after it is not played";
  }
  EXPECT_FALSE(Files::exists("/.part"));
}

}  // namespace
}  // namespace nocturo
