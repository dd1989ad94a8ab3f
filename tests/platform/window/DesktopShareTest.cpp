// The desktop share hand-off, run against a stand-in xdg-email that records its arguments.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/Files.hpp"
#include "platform/window/DesktopShare.hpp"
#include "support/LogCapture.hpp"

namespace nocturo {
namespace {

namespace fs = std::filesystem;

// Puts a shell script named xdg-email first on PATH, so that a share starts it in place of the
// real mailer. The script holds still until the file go exists, then writes its arguments to argv.
// A test therefore shares first, creates go, reaps until no child is left and only then reads argv
// back; read earlier, the file might not be there yet.
class DesktopShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / ("share-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // It waits for the test's go-ahead, so a share() that waited for it would never return.
    std::ofstream script(dir / "xdg-email");
    // The arguments are parted by NUL, which no argument can contain, and reach argv by a rename,
    // so a half-written list never shows under that name. Without go the loop ends after 500
    // sleeps of 0.02 s, some ten seconds.
    script << "#!/bin/sh\n"
           << "i=0; while [ ! -e '" << (dir / "go").string() << "' ] && [ $i -lt 500 ]; do sleep 0.02; i=$((i+1)); done\n"
           << "printf '%s\\0' \"$0\" \"$@\" > '" << (dir / "argv.part").string() << "'\n"
           << "mv '" << (dir / "argv.part").string() << "' '" << (dir / "argv").string() << "'\n";
    // Closing flushes the script and lets go of it; Linux refuses to execute a file still open for
    // writing.
    script.close();
    fs::permissions(dir / "xdg-email", fs::perms::owner_all);
    std::string path = dir.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    setenv("PATH", path.c_str(), 1);
  }

  // The arguments the stand-in was started with, after its own name.
  std::vector<std::string> recordedArguments() {
    std::ifstream in(dir / "argv", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> args;
    std::string item;
    for (char c : all.str()) {
      if (c == '\0') args.push_back(std::exchange(item, {}));
      else item += c;
    }
    if (!args.empty()) args.erase(args.begin());
    return args;
  }

  fs::path dir;
};

TEST_F(DesktopShareTest, HostilePlaceNameArrivesAsTextWithoutBlockingTheFrame) {
  // If a shell ever read this name, one of the touch commands would leave ran or ran2 behind.
  const std::string place = "Bob's \"Caf\xC3\xA9\" $(touch " + (dir / "ran").string() + "); touch " +
                            (dir / "ran2").string() + " `id` & | > x";
  const std::string text = "Watching the moon at " + place + " by 'Nocturo'  \r\n";
  const std::string url = "https://example.org/Nocturo/store.html";
  const std::string image = (dir / "moon shot.png").string();
  DesktopShare share;
  share.share(text, url, image);
  EXPECT_EQ(share.running(), 1u) << "started and not waited for";

  std::ofstream(dir / "go").put('\n');
  for (int i = 0; i < 500 && share.running() > 0; ++i) {
    share.reap();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(share.running(), 0u) << "the ended child is reaped";
  // The subject is the text without its closing spaces and line end; the body keeps them, so the
  // URL starts on a new line.
  std::vector<std::string> expected = {"--utf8",  "--subject", "Watching the moon at " + place + " by 'Nocturo'",
                                       "--body",  text + url, "--attach", image};
  EXPECT_EQ(recordedArguments(), expected);
  EXPECT_FALSE(fs::exists(dir / "ran"));
  EXPECT_FALSE(fs::exists(dir / "ran2"));
}

TEST_F(DesktopShareTest, MissingProgramIsALogLineNotAFailure) {
  testing::LogCapture log;
  DesktopShare share("nocturo-no-such-mailer");
  share.share("text\r\n", "", "");
  EXPECT_EQ(share.running(), 0u);
  EXPECT_TRUE(log.contains("cannot start nocturo-no-such-mailer"));
}

}  // namespace
}  // namespace nocturo
