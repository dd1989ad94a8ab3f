#include <gtest/gtest.h>

#include <dlfcn.h>

#include "core/Files.hpp"

#include "platform/WebClient.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

class InProcessWebTest : public testing::EngineFixture {
 protected:
  InProcessWebTest() {
    WebOptions options;
    options.connectTimeoutMs = 2000;
    options.totalTimeoutMs = 3000;
    options.maxBodyBytes = 1000;
    // The responder is registered with the new engine's client, so the engine has to be recreated
    // first.
    recreateEngine(options);
    engine().web().serveInProcess("Places.Example.Invalid", [this](const std::string& target) {
      targets.push_back(target);
      if (target.starts_with("/throw")) throw std::runtime_error("responder fault");
      // One byte over the limit of 1000 set above.
      if (target.starts_with("/big")) return InProcessAnswer{200, std::string(1001, 'x')};
      if (target.starts_with("/missing")) return InProcessAnswer{404, "not here"};
      return InProcessAnswer{200, "answer for " + target};
    });
  }
  std::vector<std::string> targets;
};

TEST_F(InProcessWebTest, AServedHostAnswersAtOnceWithTheTargetAsSent) {
  // The mix of +, %26, quotes and an empty key shows that the target is neither decoded nor
  // encoded again.
  const std::string target = "/maps/api/geocode/json?language=en&sensor=false&key=&address='New+York%26Co'";
  auto request = engine().web().get("https://places.example.invalid" + target);
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->status(), 200);
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
  EXPECT_EQ(request->text(), "answer for " + target);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0], target);
  EXPECT_EQ(engine().web().active(), 0u);
}

TEST_F(InProcessWebTest, StatusesLimitsAndFaultsKeepTheirErrorTexts) {
  struct Case {
    std::string url, error;
    long status;
  };
  // The mixed-case host still matches. A body over the limit keeps its status of 200 but sets an
  // error, and an exception in the responder becomes a 500.
  const Case cases[] = {
      {"https://PLACES.example.invalid/missing", "HTTP error 404", 404},
      {"https://places.example.invalid/big", "response body exceeds the limit of 1000 bytes", 200},
      {"https://places.example.invalid/throw", "HTTP error 500", 500},
      {"https://places.example.invalid", "", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = engine().web().get(c.url);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->status(), c.status);
    if (!c.error.empty()) {
      EXPECT_TRUE(request->bytes().empty());
    }
  }
  // A URL without a path is asked for as "/". This reads the last target, so that case must stay
  // at the end of the table.
  EXPECT_EQ(targets.back(), "/");
}

TEST_F(InProcessWebTest, OnlyHttpsToTheServedHostStaysInProcess) {
  auto plain = engine().web().get("http://places.example.invalid/x");
  EXPECT_TRUE(plain->done());
  EXPECT_NE(plain->error(), "");
  // Another host goes to the network: here a closed loopback port, so nothing leaves the machine.
  auto other = engine().web().get("https://127.0.0.1:1/x");
#ifndef __EMSCRIPTEN__
  // Under node the browser build has no XMLHttpRequest: the request fails as it starts.
  EXPECT_FALSE(other->done());
#endif
  ASSERT_TRUE(framesUntilWall([&] { return other->done(); }));
  EXPECT_NE(other->error(), "");
  EXPECT_TRUE(targets.empty());
}

TEST_F(InProcessWebTest, LocalUrlsAreFilesAndServedHosts) {
  const WebClient& web = engine().web();
  // Scheme and host ignore case, and an explicit port 443 is the same as none for https. The
  // served host over plain http is not local, nor is text that is no URL.
  EXPECT_TRUE(web.isLocal("file:///usr/share/nocturo/datafile/loc_2025.csv"));
  EXPECT_TRUE(web.isLocal("https://places.example.invalid/maps/api/timezone/json?language=en&key=&"));
  EXPECT_TRUE(web.isLocal("HTTPS://Places.Example.Invalid:443/"));
  EXPECT_FALSE(web.isLocal("https://maps.googleapis.com/maps/api/timezone/json?"));
  EXPECT_FALSE(web.isLocal("http://places.example.invalid/"));
  EXPECT_FALSE(web.isLocal("not a url"));
}

// The sky report reads its files and asks the embedded services only: libcurl, with the TLS
// and Kerberos libraries it brings, is not even loaded for that.
TEST_F(InProcessWebTest, FilesAndServedHostsLoadNoLibcurl) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build fetches through the browser: there is no libcurl to load, nor a dlopen";
#endif
  testing::TempDir dir;
  ASSERT_TRUE(Files::writeText(dir.file("a b.csv"), "1,2\n"));
  auto file = engine().web().get("file://" + dir.path() + "/a%20b.csv");
  auto served = engine().web().get("https://places.example.invalid/maps/api/timezone/json?location=1,2");
  EXPECT_FALSE(file->done()) << "a file is done at the next pump, as a transfer is";
  frames(1);
  ASSERT_TRUE(file->done());
  EXPECT_EQ(file->error(), "");
  EXPECT_EQ(file->text(), "1,2\n");
  EXPECT_EQ(served->text(), "answer for /maps/api/timezone/json?location=1,2");
  EXPECT_EQ(dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD), nullptr);
}

}  // namespace
}  // namespace nocturo
