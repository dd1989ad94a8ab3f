// The whole app in a window as a user runs it (not scripted): it draws while something moves
// and rests in the event wait when nothing does. Frames are counted by the engine that the
// window back end runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/AppScene.hpp"
#include "app/SceneConfig.hpp"
#include "platform/Engine.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/window/WindowBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedData.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

class LiveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.dataDirectory = dir.path();
    auto opened = WindowBackend::open(options, sensors);
    if (!opened) GTEST_SKIP() << "no OpenGL context: " << opened.error();
    backend = std::move(*opened);
    engine = openEngine(*backend, dir.path());
    SceneConfig config;
    config.dataServerBaseUrl = "file://" + testing::shippedDataDir() + "/";
    scene = composeScene(*engine, config);
  }
  // Frames drawn in that many seconds of the live loop.
  uint64_t framesIn(double seconds) {
    const uint64_t before = engine->frameCount();
    engine->run({.maxWallSeconds = seconds});
    return engine->frameCount() - before;
  }
  // Runs the loop until nothing moves and nothing is due for the next 1.5 s (the sky's next
  // step, the clock's minute); false if that never came.
  bool untilStill(double wallSeconds) {
    const uint64_t from = engine->frameCount();
    return engine->run({.until = [&] { return engine->frameCount() > from && engine->secondsToNextFrame() > 1.5; },
                        .maxWallSeconds = wallSeconds});
  }
  static void pushKey(SDL_Keycode key, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }

  testing::LogCapture log;
  testing::TempDir dir;
  HeadlessSensors sensors;
  std::unique_ptr<WindowBackend> backend;
  std::unique_ptr<Engine> engine;
  AppScene scene;
};

TEST_F(LiveWindowTest, RestsOnAStillPageAndDrawsAgainForAKey) {
  ASSERT_TRUE(untilStill(20)) << "the start-up ends: the coefficient file, the location page";
  EXPECT_EQ(framesIn(1), 0u) << "a still page draws nothing";
  pushKey(SDLK_UP, SDL_KEYDOWN);  // two hours on: the moon and the sun glide for 2 s
  pushKey(SDLK_UP, SDL_KEYUP);
  const uint64_t sliding = framesIn(1);
  EXPECT_GE(sliding, 5u) << "the key and the bodies' glide are drawn";
  ASSERT_TRUE(untilStill(20));
  EXPECT_EQ(framesIn(1), 0u) << "and then it rests again";
}

}  // namespace
}  // namespace nocturo
