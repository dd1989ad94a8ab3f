#include <gtest/gtest.h>

#include <chrono>

#include "platform/WebClient.hpp"
#include "support/EngineFixture.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {
namespace {

using testing::TestHttpsServer;

class WebClientTest : public testing::EngineFixture {
 protected:
  // These numbers are tied to ErrorTexts: its late route waits 2500 ms, longer than both the 1500
  // and the 2000 here, and its huge body has 102400 bytes against a limit of 65536.
  WebClientTest() {
    WebOptions options = TestHttpsServer::trustingOptions(1500);
    options.connectTimeoutMs = 2000;
    options.maxBodyBytes = 64 * 1024;
    recreateEngine(options);
  }
  // Pumps frames until the request is done; false when it never finishes.
  bool finish(WebRequest& request) {
    return framesUntilWall([&] { return request.done(); }, 10, 0.005f);
  }

  // Ready before the constructor body runs, and destroyed before the members of the base fixture.
  TestHttpsServer server;
};

TEST_F(WebClientTest, FetchesABodyOverVerifiedTls) {
  server.body("/datafile/loc_2025.csv", "A_sun,1,1\r\n");
  // baseUrl() already ends in a slash, so the path is appended without one although the route has
  // it.
  auto request = engine().web().get(server.baseUrl() + "datafile/loc_2025.csv");
  ASSERT_TRUE(finish(*request));
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->text(), "A_sun,1,1\r\n");
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
}

TEST_F(WebClientTest, ProgressRisesAcrossFramesOfASlowBody) {
  server.slowBody("/slow", 40000, 8, 40);
  auto request = engine().web().get(server.baseUrl() + "slow");
  std::vector<float> seen;
  // Progress is sampled only while the request is unfinished, so the final 1.0 can't pass for a
  // value seen on the way.
  framesUntilWall([&] {
    if (!request->done()) seen.push_back(request->progress());
    return request->done();
  });
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->bytes().size(), 40000u);
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // Sorted order alone would accept a progress stuck at 0. Samples 0, 0, 0 leave this at 0 and
  // fail the check below, while 0, 0.25, 0.5 raise it to 0.5 and pass.
  float lastBelowOne = 0;
  for (float p : seen) if (p < 1) lastBelowOne = std::max(lastBelowOne, p);
  EXPECT_GT(lastBelowOne, 0.0f);
  EXPECT_LT(seen.front(), 0.5f);
}

TEST_F(WebClientTest, ErrorTexts) {
  server.body("/missing", "gone", 404);
  server.body("/bad", "no", 400);
  server.body("/broken", "oops", 500);
  TestHttpsServer::Route cut{200, std::string(20000, 'y')};
  cut.closeMidBody = true;
  server.route("/cut", cut);
  TestHttpsServer::Route late{200, "late"};
  late.delayMs = 2500;
  server.route("/late", late);
  server.body("/huge", std::string(100 * 1024, 'z'));
  struct Case {
    std::string path;
    std::string errorStartsWith;
  };
  const Case cases[] = {
      {"bad", "HTTP/1.1 400 Bad Request"},  // the lowest code that is an error
      {"missing", "HTTP/1.1 404 Not Found"},
      {"broken", "HTTP/1.1 500 Internal Server Error"},
      {"cut", "transfer closed"},
      {"late", "Operation timed out"},
      {"huge", "response body exceeds the limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = engine().web().get(server.baseUrl() + c.path);
    ASSERT_TRUE(finish(*request));
    EXPECT_TRUE(request->error().starts_with(c.errorStartsWith))
        << "error: " << request->error() << " body: " << request->bytes().size();
  }
}

TEST_F(WebClientTest, OnlyHttpsAndFileUrlsAreFetched) {
  // Refusal happens inside get(): the request is done before a frame has run, and nothing counts
  // as active. Plain http is refused even for the loopback address, and a bare path is not read as
  // a file.
  for (const char* url : {"http://127.0.0.1/x", "ftp://127.0.0.1/x", "gopher://x", "/etc/passwd", ""}) {
    SCOPED_TRACE(url);
    auto request = engine().web().get(url);
    EXPECT_TRUE(request->done());
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(engine().web().active(), 0u);
  }
  const std::string path = dataDir_.file("local.txt");
  ASSERT_TRUE(Files::writeText(path, "from disk"));
  auto local = engine().web().get("file://" + path);
  ASSERT_TRUE(finish(*local));
  EXPECT_EQ(local->error(), "");
  EXPECT_EQ(local->text(), "from disk");
  // An absent file has an accepted scheme, so its error is awaited through frames like that of a
  // real transfer.
  auto absent = engine().web().get("file://" + dataDir_.file("absent.txt"));
  ASSERT_TRUE(finish(*absent));
  EXPECT_NE(absent->error(), "");
}

TEST_F(WebClientTest, CertificateIsRejectedWithoutTheMatchingCa) {
  server.body("/x", "secret");
  // An empty caFile stands for the system's CA directory. Neither choice vouches for the server's
  // certificate, and the engine is rebuilt each time because the CA is part of its options.
  for (const std::string& ca : {std::string(), TestHttpsServer::otherCaFile()}) {
    SCOPED_TRACE(ca.empty() ? "system CA directory" : "another CA");
    WebOptions options;
    options.caFile = ca;
    recreateEngine(options);
    auto request = engine().web().get(server.baseUrl() + "x");
    ASSERT_TRUE(finish(*request));
    EXPECT_NE(request->error(), "");
    EXPECT_TRUE(request->text().empty());
  }
}

TEST_F(WebClientTest, DroppingARequestAbortsIt) {
  server.slowBody("/slow", 40000, 40, 30);
  auto request = engine().web().get(server.baseUrl() + "slow");
  frames(3, 0.005f);
  EXPECT_EQ(engine().web().active(), 1u);
  // The count must fall as soon as the handle goes, with no frame in between.
  request.reset();
  EXPECT_EQ(engine().web().active(), 0u);
  // Pumps the client once more after the handle is gone; a leftover reference to the request could
  // show up here.
  frames(3, 0.005f);
}

TEST_F(WebClientTest, DestroyingTheOwnerOfAWaitingTaskAbortsItsTransfer) {
  server.slowBody("/slow", 40000, 40, 30);
  bool finished = false;
  // The coroutine reaches its captures through this lambda object, so the lambda is a named local
  // that outlives the task rather than a temporary.
  auto task = [&]() -> FrameTask {
    auto request = engine().web().get(server.baseUrl() + "slow");
    co_await *request;
    finished = true;
  };
  SceneObject& owner = scene().create("owner");
  owner.addComponent<Component>().startTask(task());
  frames(3, 0.005f);
  EXPECT_EQ(engine().web().active(), 1u);
  // Destroying the owner ends the suspended task, and with it the local request handle, which
  // aborts the transfer. The test allows one frame for this, and the line after co_await never
  // runs.
  scene().destroy(owner);
  frames(1, 0.005f);
  EXPECT_EQ(engine().web().active(), 0u);
  EXPECT_FALSE(finished);
}

TEST_F(WebClientTest, AFrameTaskAwaitsTheRequest) {
  server.body("/hello", "hi");
  std::string got;
  auto task = [&]() -> FrameTask {
    auto request = engine().web().get(server.baseUrl() + "hello");
    co_await *request;
    got = request->text();
  };
  scene().create("host").addComponent<Component>().startTask(task());
  // The wait ends on a non-empty text, so the route's body must not be empty.
  ASSERT_TRUE(framesUntilWall([&] { return !got.empty(); }));
  EXPECT_EQ(got, "hi");
}

TEST_F(WebClientTest, DecodesPngAndRejectsOtherBytes) {
  // Two pixels of four bytes each, red then blue: 2 x 1 x 4 = 8 values.
  Image dot{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
  const std::string path = dataDir_.file("dot.png");
  ASSERT_TRUE(writePng(dot, path));
  auto request = engine().web().get("file://" + path);
  ASSERT_TRUE(finish(*request));
  auto image = request->image();
  ASSERT_TRUE(image) << image.error();
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->rgba, dot.rgba);
  // Overwrites the same file, so the name still ends in .png and only the bytes can make decoding
  // fail.
  ASSERT_TRUE(Files::writeText(path, "not an image"));
  auto text = engine().web().get("file://" + path);
  ASSERT_TRUE(finish(*text));
  EXPECT_FALSE(text->image());
}

// Rounding to nearest would turn 0.004 into 0. The float 0.37f lies slightly above 0.37, so an
// exact ceiling of a hundred times it would give 38, yet 37 is expected.
TEST(ProgressPercent, RoundsUp) {
  EXPECT_EQ(progressPercentText(0.0f), "0");
  EXPECT_EQ(progressPercentText(0.001f), "1");
  EXPECT_EQ(progressPercentText(0.004f), "1");
  EXPECT_EQ(progressPercentText(0.37f), "37");
  EXPECT_EQ(progressPercentText(1.0f), "100");
}

}  // namespace
}  // namespace nocturo

namespace nocturo {
namespace {

// Keeps the body limit that trustingOptions returns, so that the limit passed to get() is the one
// under test.
class WebClientLimitTest : public testing::EngineFixture {
 protected:
  WebClientLimitTest() { recreateEngine(testing::TestHttpsServer::trustingOptions(5000)); }
  testing::TestHttpsServer server;
};

// A request may ask for less than the client's limit; the body then ends the transfer once
// it passes that, as a failure with its reason.
TEST_F(WebClientLimitTest, ARequestsOwnLimitEndsABodyThatPassesIt) {
  server.body("/big", std::string(5000, 'x'));
  // The limit is inclusive: 5000 bytes pass a limit of 5000 and fail one of 4999. Zero sets no
  // limit of the request's own.
  for (auto [limit, fails] : {std::pair{size_t{4999}, true}, std::pair{size_t{5000}, false}, std::pair{size_t{0}, false}}) {
    SCOPED_TRACE(limit);
    auto request = engine().web().get(server.baseUrl() + "big", limit);
    ASSERT_TRUE(framesUntilWall([&] { return request->done(); }));
    EXPECT_EQ(!request->error().empty(), fails) << request->error();
    if (fails) {
      EXPECT_NE(request->error().find("exceeds the limit of 4999 bytes"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace nocturo
