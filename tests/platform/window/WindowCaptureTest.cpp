// Capture of the drawn frame into a PNG.
#include <gtest/gtest.h>

#include <filesystem>

#include "WindowFixture.hpp"
#include "core/Files.hpp"

namespace nocturo {
namespace {

using WindowCaptureTest = WindowFixture;

// The steps follow a frame: the capture is asked for first, written after the draw and before
// present, then decoded and checked by corner pixels.
TEST_F(WindowCaptureTest, PngIsUprightOpaqueAndLandsInTheDataDirectory) {
  const std::string name = "capture_orientation.png";
  const std::string path = Files::join(::testing::TempDir(), name);
  // A picture left by an earlier run would otherwise satisfy the read below.
  std::filesystem::remove(path);
  DrawList list = emptyList();
  auto square = [](ScreenRect r, Color c) {
    UiDraw d;
    d.rect = r;
    d.clip = wholeScreen();
    d.color = c;
    return d;
  };
  list.ui.push_back(square({0, 0, 40, 40}, {1, 0, 0, 1}));                       // bottom-left: red
  list.ui.push_back(square({kWidth - 40.0f, kHeight - 40.0f, 40, 40}, {0, 1, 0, 1}));  // top-right: green
  list.ui.push_back(square({140, 100, 40, 40}, {0, 0, 1, 0.5f}));                // translucent: still opaque in the file
  backend->capture().captureScreenshot(name);
  backend->draw(list);
  // Must come before present: after a buffer swap the back buffer's content is undefined.
  backend->windowCapture().writePending();
  backend->present();

  ASSERT_EQ(backend->windowCapture().written(), std::vector<std::string>{path});
  auto bytes = Files::readText(path);
  ASSERT_TRUE(bytes.ok());
  auto image = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
  ASSERT_TRUE(image.ok()) << image.error();
  ASSERT_EQ(image->width, kWidth);
  ASSERT_EQ(image->height, kHeight);
  // Counts rows downward as the PNG stores them: px(10, 230) starts at byte (230 * 320 + 10) * 4 =
  // 294440.
  auto px = [&](int x, int rowFromTop) { return &image->rgba[(static_cast<size_t>(rowFromTop) * kWidth + x) * 4]; };
  EXPECT_EQ(px(10, kHeight - 10)[0], 255) << "red sits at the bottom of the picture";
  EXPECT_EQ(px(kWidth - 10, 10)[1], 255) << "green sits at the top of the picture";
  // A vertically flipped picture would put the green square here.
  EXPECT_EQ(px(kWidth - 10, kHeight - 10)[1], 0);
  // Starts at 3, the first alpha byte; ASSERT stops at the first bad pixel instead of reporting up
  // to 76800.
  for (size_t i = 3; i < image->rgba.size(); i += 4) ASSERT_EQ(image->rgba[i], 255) << "pixel " << i / 4;
}

}  // namespace
}  // namespace nocturo
