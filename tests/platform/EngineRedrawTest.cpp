// A back end that redraws on change, on a clock of its own: the event wait moves that clock
// on by what it was asked to wait (or up to the next scripted key), and each drawn frame takes
// one display period, as a display that paces would. Frames are counted where a window counts
// them, in present().
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "platform/Component.hpp"
#include "platform/Engine.hpp"
#include "platform/SceneObject.hpp"
#include "platform/headless/HeadlessDevices.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/headless/HeadlessTextMetrics.hpp"
#include "support/EngineFixture.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {
namespace {

constexpr double kPeriod = 1.0 / 60.0;

class OnChangeBackend final : public Backend {
 public:
  bool pumpEvents(Input& input) override {
    for (auto it = keys_.begin(); it != keys_.end() && it->first <= now_ + 1e-9;) {
      input.addKeyEvent(it->second.first, it->second.second);
      it = keys_.erase(it);
    }
    return true;
  }
  FixedClock& clock() override { return clock_; }
  float frameSeconds() override {
    const double seconds = now_ - lastFrame_;
    lastFrame_ = now_;
    return static_cast<float>(seconds);
  }
  void draw(const DrawList&) override {}
  void present() override {
    presentedAt.push_back(now_);
    advance(kPeriod);
  }
  bool redrawsOnChange() const override { return true; }
  bool waitForEvents(double maxSeconds) override {
    const double keyAt = keys_.empty() ? INFINITY : keys_.begin()->first;
    if (keyAt <= now_ + maxSeconds) {
      advance(std::max(0.0, keyAt - now_));
      return true;
    }
    advance(maxSeconds);
    return false;
  }
  const TextMetrics& textMetrics() const override { return metrics_; }
  Sensors& sensors() override { return sensors_; }
  ScreenCapture& capture() override { return capture_; }
  ShareSheet& share() override { return share_; }

  // A key pressed at `at` seconds and released a tenth of a second later.
  void tapKeyAt(double at, const std::string& name) {
    keys_.emplace(at, std::pair{name, true});
    keys_.emplace(at + 0.1, std::pair{name, false});
  }
  double now() const { return now_; }
  int framesBetween(double from, double to) const {
    int n = 0;
    for (double t : presentedAt) n += t > from + 1e-9 && t <= to + 1e-9;
    return n;
  }
  std::vector<double> presentedAt;

 private:
  void advance(double seconds) {
    now_ += seconds;
    clock_.advanceSeconds(seconds);
  }
  double now_ = 0, lastFrame_ = 0;
  // 00:00:10 UTC: the minute turns 50 s into a run.
  FixedClock clock_{DateTime::utc(2025, 1, 1, 0, 0, 10)};
  std::multimap<double, std::pair<std::string, bool>> keys_;
  HeadlessTextMetrics metrics_;
  HeadlessSensors sensors_;
  HeadlessCapture capture_;
  HeadlessShare share_;
};

// An engine on that back end.
struct Rig {
  explicit Rig(WebOptions options = {})
      : engine(backend, std::make_unique<StoredSettings>(), Files(dir.path()), std::move(options)) {}
  Scene& scene() { return engine.scene(); }
  // Runs the loop until the back end's clock reaches `seconds` (its waits take no real time).
  void runUntil(double seconds) {
    engine.run({.until = [&] { return backend.now() >= seconds; }});
  }
  testing::TempDir dir;
  OnChangeBackend backend;
  Engine engine;
};

class Mover : public Component {
 public:
  void start() override { engine().tweens().moveLocal(gameObject(), {1, 0, 0}, 0.5f); }
};

class Waiter : public Component {
 public:
  void start() override { startTask(wait()); }
  FrameTask wait() {
    co_await WaitForSeconds{0.5};
    resumedAt = engine().time();
  }
  double resumedAt = -1;
};

class AsksForAStepNowAndThen : public Component {
 public:
  void update() override { engine().requestFrameWithin(0.25); }
};

TEST(OnChangeTest, AStillSceneDrawsItsFirstFrameAndThenWaits) {
  Rig rig;
  rig.scene().create("still");
  rig.runUntil(1.5);
  EXPECT_EQ(rig.backend.framesBetween(-1, 0.1), 1);
  EXPECT_EQ(rig.backend.framesBetween(0.1, 1.5), 0);
}

TEST(OnChangeTest, WhatMovesOrIsDueDrawsAndNothingElse) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> set;
    double from, to;  // the span in which it draws
    int atLeast, atMost;
  };
  const std::vector<Case> cases = {
      {"a key pressed and released", [](Rig& r) { r.backend.tapKeyAt(0.5, "up"); }, 0.45, 0.7, 2, 8},
      {"a tween of half a second", [](Rig& r) { r.scene().create("m").addComponent<Mover>(); }, 0.05, 0.55, 25, 35},
      {"a time wait ends", [](Rig& r) { r.scene().create("w").addComponent<Waiter>(); }, 0.45, 0.55, 1, 1},
      {"steps asked for", [](Rig& r) { r.scene().create("s").addComponent<AsksForAStepNowAndThen>(); }, 0.1, 1.1, 4, 4},
      {"the minute turns", [](Rig&) {}, 49.9, 50.1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    c.set(rig);
    rig.runUntil(c.to + 1);
    const int inside = rig.backend.framesBetween(c.from, c.to);
    EXPECT_GE(inside, c.atLeast);
    EXPECT_LE(inside, c.atMost);
    // Outside the span nothing is drawn but the first frame.
    if (c.from > 0.1) {
      EXPECT_EQ(rig.backend.framesBetween(0.05, c.from), 0);
    }
    if (c.to < 1.1) {
      EXPECT_EQ(rig.backend.framesBetween(c.to + 0.05, c.to + 1), 0);
    }
  }
}

TEST(OnChangeTest, AWaitOnTimeEndsOnTime) {
  Rig rig;
  auto& waiter = rig.scene().create("w").addComponent<Waiter>();
  rig.runUntil(1);
  EXPECT_NEAR(waiter.resumedAt, 0.5, kPeriod + 1e-6);
}

// An answer made in process is there before the task waits for it: the next frame comes at
// once, not with the next timed need.
TEST(OnChangeTest, AnAnswerInHandBeforeTheWaitIsTakenAtOnce) {
  Rig rig;
  rig.engine.web().serveInProcess("here.invalid", [](const std::string&) { return InProcessAnswer{200, "here"}; });
  struct Asks : Component {
    double answeredAt = -1;
    std::string text;
    void start() override { startTask(ask()); }
    FrameTask ask() {
      auto request = engine().web().get("https://here.invalid/now");
      co_await *request;
      text = request->text();
      answeredAt = engine().time();
    }
  };
  auto& asks = rig.scene().create("a").addComponent<Asks>();
  rig.runUntil(1);
  EXPECT_EQ(asks.text, "here");
  EXPECT_LT(asks.answeredAt, 0.1);
}

// The transfer is waited on for real while the loop draws nothing; its end draws a frame.
TEST(OnChangeTest, ATransferThatEndsDrawsAFrame) {
  testing::TestHttpsServer server;
  testing::TestHttpsServer::Route slow{200, "late"};
  slow.delayMs = 300;
  server.route("/late", slow);
  Rig rig(testing::TestHttpsServer::trustingOptions(5000));
  std::unique_ptr<WebRequest> request = rig.engine.web().get(server.baseUrl() + "late");
  struct Awaits : Component {
    WebRequest* request = nullptr;
    size_t framesAtEnd = 0;
    void start() override { startTask(wait()); }
    FrameTask wait() {
      co_await *request;
      framesAtEnd = engine().frameCount();
    }
  };
  auto& awaits = rig.scene().create("a").addComponent<Awaits>();
  awaits.request = request.get();
  ASSERT_TRUE(rig.engine.run({.until = [&] { return awaits.framesAtEnd > 0; }, .maxWallSeconds = 10}));
  EXPECT_EQ(request->text(), "late");
  EXPECT_LE(awaits.framesAtEnd, 3u);  // the first, the one that saw the answer
}

}  // namespace
}  // namespace nocturo
