#pragma once
// The whole app in a window under SDL's offscreen driver, played by scripted steps, with the
// frames it draws read back as pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppScene.hpp"
#include "drivers/ScriptedSession.hpp"
#include "core/Files.hpp"
#include "platform/Image.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/window/WindowBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedData.hpp"

namespace nocturo::testing {

struct Rgb {
  int r, g, b;
};

// The pixel at screen coordinates (origin bottom-left, y up), as 0..255 channels.
inline Rgb at(const Image& image, int x, int yUp) {
  const uint8_t* p = &image.rgba[(static_cast<size_t>(image.height - 1 - yUp) * image.width + x) * 4];
  return {p[0], p[1], p[2]};
}

inline Rgb bytes(const Color& c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}


class AppWindowFixture : public ::testing::Test {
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
    session.baseUrl = "file://" + shippedDataDir() + "/";
    session.hasCompass = false;
    app = std::make_unique<ScriptedSession>(session, backend.get());
  }
  void SetUp() override { open(1280, 720); }
  // Every frame went through without an OpenGL error.
  void TearDown() override {
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("OpenGL error"), std::string::npos) << line;
  }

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

  LogCapture log;
  TempDir dir;
  HeadlessSensors sensors;
  std::unique_ptr<WindowBackend> backend;
  std::unique_ptr<ScriptedSession> app;
};

}  // namespace nocturo::testing
