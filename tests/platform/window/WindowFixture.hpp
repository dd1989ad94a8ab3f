#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/DrawList.hpp"
#include "platform/Image.hpp"
#include "platform/headless/HeadlessSensors.hpp"
#include "platform/window/WindowBackend.hpp"
#include "support/LogCapture.hpp"

namespace nocturo {

// A window under SDL's offscreen driver, the size of the screen the test draws on. Tests
// skip when this machine cannot make an OpenGL 3.3 context at all. With
// NOCTURO_TEST_OPENGL_ES=1 the context is OpenGL ES 3.0, the browser's GL (WebGL2): the same
// tests then check the renderer's ES path (tests/platform/window/CMakeLists.txt runs them so).
class WindowFixture : public ::testing::Test {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.dataDirectory = ::testing::TempDir();
    const char* es = std::getenv("NOCTURO_TEST_OPENGL_ES");
    options.openGlEs = es && std::string(es) == "1";
    auto opened = WindowBackend::open(options, sensors);
    if (!opened) GTEST_SKIP() << "no OpenGL context: " << opened.error();
    backend = std::move(*opened);
    if (options.openGlEs) {
      ASSERT_NE(backend->rendererName().find("OpenGL ES"), std::string::npos) << backend->rendererName();
    }
  }

  // Every frame a test drew went through without an OpenGL error, every program compiled.
  void TearDown() override {
    for (const std::string& line : log.lines) {
      EXPECT_EQ(line.find("OpenGL error"), std::string::npos) << line;
      EXPECT_EQ(line.find(" shader: "), std::string::npos) << line;
    }
  }

  // A list covering the window, with nothing in it yet.
  static DrawList emptyList() {
    DrawList list;
    list.screenWidth = kWidth;
    list.screenHeight = kHeight;
    return list;
  }
  static ScreenRect wholeScreen() { return {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)}; }
  // The pixel at screen coordinates (origin bottom-left), as 0..255 channels.
  static const uint8_t* pixel(const Image& image, int x, int yUp) {
    int row = image.height - 1 - yUp;
    return &image.rgba[(static_cast<size_t>(row) * image.width + x) * 4];
  }

 protected:

  // Draws the list and reads the frame back, top row first.
  Image drawAndRead(const DrawList& list) {
    backend->draw(list);
    Image frame = FrameCapture::readFramebuffer(backend->drawableWidth(), backend->drawableHeight());
    backend->present();
    return frame;
  }

  testing::LogCapture log;
  HeadlessSensors sensors;
  std::unique_ptr<WindowBackend> backend;
};

}  // namespace nocturo
