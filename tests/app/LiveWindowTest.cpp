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
  framesIn(3);  // the start-up: the coefficient file, the location page
  // The sky's own step (every 7 s) or the clock's minute may fall in the second: one frame.
  EXPECT_LE(framesIn(1), 1u) << "a still page draws nothing";
  pushKey(SDLK_UP, SDL_KEYDOWN);  // two hours on: the moon and the sun glide for 2 s
  pushKey(SDLK_UP, SDL_KEYUP);
  const uint64_t sliding = framesIn(1);
  EXPECT_GE(sliding, 5u) << "the key and the bodies' glide are drawn";
  framesIn(2);
  EXPECT_LE(framesIn(1), 1u) << "and then it rests again";
}

}  // namespace
}  // namespace nocturo
