#include <gtest/gtest.h>

#include <cstring>

#include "platform/Image.hpp"

namespace nocturo {
namespace {

Image checker(int w, int h) {
  Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    // Red rises by 28 per pixel and wraps at 256, so shifted pixels show up; the other channels
    // hold distinct constants, so swapped channels do too.
    image.rgba[i] = static_cast<uint8_t>(i * 7), image.rgba[i + 1] = 90, image.rgba[i + 2] = 200, image.rgba[i + 3] = 255;
  }
  return image;
}

// A PNG whose header claims width × height, with the rest of a small real PNG after it.
std::vector<uint8_t> withClaimedSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
  // IHDR data starts at byte 16: width, then height, big-endian.
  for (int i = 0; i < 4; ++i) {
    // For 12,000 the four bytes are 00 00 2E E0. The header's checksum is left as it was, so the
    // test relies on the decoder reading the size regardless.
    png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  return png;
}

TEST(ImageTest, EncodedPngDecodesToTheSamePixels) {
  const Image image = checker(37, 21);
  auto png = encodePng(image);
  ASSERT_TRUE(png.ok());
  auto back = decodeImage(*png, 37, 21);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->width, 37);
  EXPECT_EQ(back->height, 21);
  EXPECT_EQ(back->rgba, image.rgba);
  EXPECT_FALSE(encodePng(Image{}).ok());
}

TEST(ImageTest, BoundedDecodingRefusesBodiesThatAreNoPictureOrTooLarge) {
  const std::vector<uint8_t> png = *encodePng(checker(64, 64));
  const std::string html = "<!DOCTYPE html><html><body>Error 403</body></html>";
  struct Case {
    std::string what;
    std::vector<uint8_t> bytes;
    int maxW, maxH;
    std::string reasonStart;
  };
  const Case cases[] = {
      {"html", {html.begin(), html.end()}, 512, 512, "cannot decode image"},
      {"truncated", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}, 512, 512, "cannot decode image"},
      {"huge header", withClaimedSize(png, 30'000, 30'000), 512, 512, "image of 30000x30000 exceeds the allowed 512x512"},
      {"large header", withClaimedSize(png, 12'000, 12'000), 512, 512, "image of 12000x12000 exceeds the allowed 512x512"},
      {"larger than asked", png, 32, 64, "image of 64x64 exceeds the allowed 32x64"},
      {"empty", {}, 512, 512, "no image data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = decodeImage(c.bytes, c.maxW, c.maxH);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().substr(0, c.reasonStart.size()), c.reasonStart);
  }
  EXPECT_TRUE(decodeImage(png, 64, 64).ok());
}

}  // namespace
}  // namespace nocturo
