// The limits decodePicture checks before either build's decoder sees a picture, with pictures
// made here by the app's own encoder, so that the WebAssembly build runs these too.
#include <gtest/gtest.h>

#include "platform/Image.hpp"
#include "platform/PictureDecoding.hpp"

namespace nocturo {
namespace {

Image gradient(int width, int height) {
  Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    image.rgba.insert(image.rgba.end(), {uint8_t(i), uint8_t(i * 3), uint8_t(255 - i), 255});
  return image;
}

// SOI, a frame header of width × height, `scans` scans of one byte of data each, EOI.
std::vector<uint8_t> jpegMarkers(uint16_t width, uint16_t height, int scans) {
  std::vector<uint8_t> out = {0xff, 0xd8};
  out.insert(out.end(), {0xff, 0xc2, 0x00, 0x0b, 0x08, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8),
                         uint8_t(width), 0x01, 0x01, 0x11, 0x00});
  for (int i = 0; i < scans; ++i) out.insert(out.end(), {0xff, 0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3f, 0x00, 0x12});
  out.insert(out.end(), {0xff, 0xd9});
  return out;
}

TEST(PictureLimits, TheAppsOwnPngComesBackAndOversizeIsRefusedByItsHeader) {
  const Image picture = gradient(64, 48);
  auto png = encodePng(picture);
  ASSERT_TRUE(png.ok()) << png.error();
  Result<Image> back = decodePicture(*png, PictureLimits{512, 512});
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->rgba, picture.rgba);
  Result<Image> refused = decodePicture(*png, PictureLimits{32, 32});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "image of 64x48 exceeds the allowed 32x32");
}

TEST(PictureLimits, AJpegsFrameAndScansAreCountedBeforeDecoding) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string refusal;
  };
  const Case cases[] = {
      {"wider than allowed", jpegMarkers(600, 8, 1), "image of 600x8 exceeds the allowed 512x512"},
      {"taller than allowed", jpegMarkers(8, 513, 1), "image of 8x513 exceeds the allowed 512x512"},
      {"no rows", jpegMarkers(8, 0, 1), "cannot decode image: a picture of no pixels"},
      {"101 scans", jpegMarkers(8, 8, 101), "cannot decode image: more than 100 progressive scans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(checkJpegStream(c.bytes, PictureLimits{512, 512}).ok(), false);
    Result<Image> image = decodePicture(c.bytes, PictureLimits{512, 512});
    ASSERT_FALSE(image.ok());
    EXPECT_EQ(image.error(), c.refusal);
  }
  // Within the limits the walk leaves the judgement to the decoder.
  EXPECT_TRUE(checkJpegStream(jpegMarkers(8, 8, 100), PictureLimits{512, 512}).ok());
  EXPECT_TRUE(checkJpegStream(std::vector<uint8_t>{0xff, 0xd8, 0xff, 0xc0, 0x00}, PictureLimits{512, 512}).ok());
}

}  // namespace
}  // namespace nocturo
