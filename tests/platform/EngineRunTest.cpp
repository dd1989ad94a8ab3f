#include <gtest/gtest.h>

#include "support/EngineFixture.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {
namespace {

class QuitAt : public Component {
 public:
  explicit QuitAt(uint64_t frame) : frame_(frame) {}
  void update() override {
    if (engine().frameCount() == frame_) engine().quit();
  }

 private:
  uint64_t frame_;
};

class EngineRunTest : public testing::EngineFixture {};

TEST_F(EngineRunTest, EndsWhenTheConditionHoldsOrTheFramesRunOut) {
  EXPECT_TRUE(engine().run({.until = [&] { return engine().frameCount() == 5; }}));
  EXPECT_EQ(engine().frameCount(), 5u);
  EXPECT_TRUE(engine().run({.maxFrames = 3}));
  EXPECT_EQ(engine().frameCount(), 8u);
  EXPECT_FALSE(engine().run({.until = [] { return false; }, .maxFrames = 4}));
  EXPECT_EQ(engine().frameCount(), 12u);
  EXPECT_NEAR(engine().time(), 12.0 / 60.0, 1e-6);
}

TEST_F(EngineRunTest, FrameLengthComesFromTheBackEndUnlessGiven) {
  backend_.setFrameSeconds(0.25f);
  engine().run({.maxFrames = 2});
  EXPECT_FLOAT_EQ(engine().deltaTime(), 0.25f);
  engine().run({.maxFrames = 1, .frameSeconds = 0.1f});
  EXPECT_FLOAT_EQ(engine().deltaTime(), 0.1f);
  EXPECT_NEAR(engine().time(), 0.6, 1e-6);
}

TEST_F(EngineRunTest, QuitAndClosingTheAppEndTheRun) {
  scene().create("quitter").addComponent<QuitAt>(3);
  EXPECT_FALSE(engine().run());
  EXPECT_EQ(engine().frameCount(), 3u);

  recreateEngine({});
  backend_.requestClose();
  EXPECT_FALSE(engine().run());
  EXPECT_EQ(engine().frameCount(), 1u);  // the frame in which the close arrived still runs
  EXPECT_TRUE(engine().quitRequested());
}

// A run that waits for a slow answer blocks on the transfer instead of stepping frames as fast
// as it can: a spinning loop would run tens of thousands of frames in those 300 ms.
TEST_F(EngineRunTest, BlocksOnATransferInFlightInsteadOfSpinning) {
  testing::TestHttpsServer server;
  testing::TestHttpsServer::Route slow{200, "late"};
  slow.delayMs = 300;
  server.route("/late", slow);
  recreateEngine(testing::TestHttpsServer::trustingOptions(5000));
  auto request = engine().web().get(server.baseUrl() + "late");
  ASSERT_TRUE(engine().run({.until = [&] { return request->done(); }, .maxWallSeconds = 10}));
  EXPECT_EQ(request->text(), "late");
  EXPECT_LT(engine().frameCount(), 200u);
  EXPECT_GE(engine().frameCount(), 2u);
}

}  // namespace
}  // namespace nocturo
