// The whole app drawn in a window under SDL's offscreen driver: what the frames show, and
// input that comes through SDL's event queue as a user's would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/AppScene.hpp"
#include "app/ScriptedSession.hpp"
#include "platform/Engine.hpp"
#include "platform/Files.hpp"
#include "platform/Image.hpp"
#include "platform/Render.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/window/WindowBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

class AppWindowTest : public ::testing::Test {
 protected:
  void open(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.dataDirectory = dir.path();
    auto opened = WindowBackend::open(options, sensors);
    if (!opened) GTEST_SKIP() << "no OpenGL context: " << opened.error();
    backend = std::move(*opened);
    SessionOptions session;
    session.dataDir = dir.path();
    session.baseUrl = "file://" + testing::shippedDataDir() + "/";
    session.compassAvailable = false;
    app = std::make_unique<ScriptedSession>(session, backend.get());
  }
  void SetUp() override { open(1280, 720); }

  void play(const std::string& script) {
    auto steps = parseScript(script);
    ASSERT_TRUE(steps) << steps.error();
    auto played = app->play(*steps, [](const std::string&) {});
    ASSERT_TRUE(played) << played.error();
  }
  // The next frame drawn, as the screenshot step writes it.
  Image frame() {
    const std::string path = dir.file("frame.png");
    play("screenshot " + path);
    auto bytes = Files::readText(path);
    EXPECT_TRUE(bytes);
    auto image = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    EXPECT_TRUE(image);
    return image ? *image : Image{};
  }

  testing::LogCapture log;
  testing::TempDir dir;
  HeadlessSensors sensors;
  std::unique_ptr<WindowBackend> backend;
  std::unique_ptr<ScriptedSession> app;
};

TEST_F(AppWindowTest, Debug) {
  play("now 2025-10-07T12:00:00Z\ntap FavCity\nwait 2\n");
  Scene& scene = app->engine().scene();
  auto dumpAll = [&] {
    for (const char* name : {"CameraRig", "BgCamera", "Earth", "EarthBase", "Atmosphere", "Target", "Moon", "Sun", "HakumeiLight", "MapCamera"}) {
      SceneObject* o = scene.find(name);
      if (!o) { printf("%s missing\n", name); continue; }
      Vector3 p = o->position();
      printf("%s active=%d pos %.2f %.2f %.2f\n", name, o->activeInHierarchy(), p.x, p.y, p.z);
    }
  };
  const char* names[] = {"map", "phase", "loc"};
  const char* keys[] = {"key right\nwait 2\n", "key left\nwait 1\nkey left\nwait 2\n", ""};
  for (int i = 0; i < 3; ++i) {
    printf("--- %s\n", names[i]);
    dumpAll();
    app->scene().canvas->setActive(false);
    Image f = frame();
    writePng(f, std::string("/tmp/w2shots/debug_") + names[i] + ".png");
    app->scene().canvas->setActive(true);
    play(keys[i]);
  }
}

}  // namespace
}  // namespace nocturo
