#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>

#include "platform/Image.hpp"
#include "platform/PictureDecoding.hpp"
#include "support/HostilePictures.hpp"

namespace nocturo {
namespace {

using namespace nocturo::testing;

const PictureLimits k512{512, 512};

// Filtered rows (filter 0) of `width` pixels of `bytesPerPixel`, each byte its column's index.
std::vector<uint8_t> rows(uint32_t width, uint32_t height, uint32_t bytesPerPixel) {
  std::vector<uint8_t> out;
  for (uint32_t y = 0; y < height; ++y) {
    out.push_back(0);
    for (uint32_t i = 0; i < width * bytesPerPixel; ++i) out.push_back(static_cast<uint8_t>(i + y));
  }
  return out;
}

std::vector<uint8_t> firstHalf(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)};
}

TEST(PictureDecodingTest, RefusesHostileAndBrokenPictures) {
  const std::vector<uint8_t> jpeg = jpegOf(gradient(64, 48));
  struct Case {
    std::string what;
    std::vector<uint8_t> bytes;
    std::string reasonStart;
  };
  const Case cases[] = {
      {"16-bit PPM claiming 512x512", hostilePpm(), "cannot decode image: not a PNG or JPEG picture"},
      {"JPEG Huffman table of 1,280 codes", hostileJpeg(), "cannot decode image: Bogus Huffman table"},
      {"PNG data inflating to 64 MiB", pngBomb(64u << 20), "cannot decode image: its data inflates beyond the 1049088 bytes"},
      {"PNG one byte of rows too many", pngOf(4, 4, 8, 6, [] { auto r = rows(4, 4, 4); r.push_back(0); return r; }()),
       "cannot decode image: its data inflates beyond the 68 bytes"},
      {"PNG with too few rows", pngOf(4, 4, 8, 6, rows(4, 2, 4)), "cannot decode image: Not enough image data"},
      {"PNG with a 2 MB text chunk", pngOf(4, 4, 8, 6, rows(4, 4, 4), 0, {{"tEXt", std::string(2 << 20, 'a')}}),
       "cannot decode image: PNG chunk of 2097152 bytes"},
      {"PNG cut in half", firstHalf(pngOf(64, 64, 8, 6, rows(64, 64, 4))), "cannot decode image: PNG chunk runs past the end"},
      {"PNG wider than allowed", pngOf(513, 1, 8, 6, rows(513, 1, 4)), "image of 513x1 exceeds the allowed 512x512"},
      {"PNG of no pixels", pngOf(0, 4, 8, 6, {}), "cannot decode image: a picture of no pixels"},
      {"PNG of colour type 5", pngOf(4, 4, 8, 5, rows(4, 4, 4)), "cannot decode image: PNG header of an unknown kind"},
      {"JPEG cut in its scan", {jpeg.begin(), jpeg.end() - 64}, "cannot decode image: Premature end of JPEG file"},
      {"JPEG cut in its tables", {jpeg.begin(), jpeg.begin() + 100}, "cannot decode image: "},
      {"JPEG wider than allowed", jpegOf(gradient(600, 8)), "image of 600x8 exceeds the allowed 512x512"},
      {"HTML", {'<', 'h', 't', 'm', 'l', '>'}, "cannot decode image: not a PNG or JPEG picture"},
      {"nothing", {}, "no image data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<Image> image = decodePicture(c.bytes, k512);
    ASSERT_FALSE(image.ok());
    EXPECT_EQ(image.error().substr(0, c.reasonStart.size()), c.reasonStart) << image.error();
  }
}

TEST(PictureDecodingTest, EveryKindOfPngComesOutAsRgba) {
  struct Case {
    std::string what;
    std::vector<uint8_t> png;
    std::array<uint8_t, 4> pixel1;  // the second pixel of the first row
  };
  const std::string palette = std::string("\x00\x00\x00\x0a\x14\x1e", 6);
  const Case cases[] = {
      {"RGBA", pngOf(3, 2, 8, 6, rows(3, 2, 4)), {4, 5, 6, 7}},
      {"RGB", pngOf(3, 2, 8, 2, rows(3, 2, 3)), {3, 4, 5, 255}},
      {"grey", pngOf(3, 2, 8, 0, rows(3, 2, 1)), {1, 1, 1, 255}},
      {"grey and alpha", pngOf(3, 2, 8, 4, rows(3, 2, 2)), {2, 2, 2, 3}},
      {"16-bit RGB, high bytes kept", pngOf(3, 2, 16, 2, rows(3, 2, 6)), {6, 8, 10, 255}},
      {"palette with transparency", pngOf(3, 2, 8, 3, {0, 0, 1, 0, 0, 1, 1, 0}, 0, {{"PLTE", palette}, {"tRNS", "\x80"}}),
       {10, 20, 30, 255}},
      {"interlaced RGBA", pngOf(3, 2, 8, 6, {0, 0, 1, 2, 3, 0, 8, 9, 10, 11, 0, 4, 5, 6, 7, 0, 12, 13, 14, 15,
                                             16, 17, 18, 19, 20, 21, 22, 23}, 1),
       {4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<Image> image = decodePicture(c.png, k512);
    ASSERT_TRUE(image.ok()) << image.error();
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    ASSERT_EQ(image->rgba.size(), 3u * 2 * 4);
    EXPECT_EQ((std::array<uint8_t, 4>{image->rgba[4], image->rgba[5], image->rgba[6], image->rgba[7]}), c.pixel1);
  }
}

// A compressed text chunk small on the wire but 64 MiB inflated: libpng stops at the chunk
// limit and drops the chunk; the picture itself is still good.
TEST(PictureDecodingTest, ACompressedTextBombIsDroppedAndThePictureKept) {
  std::vector<uint8_t> zeros(64u << 20);
  uLongf size = compressBound(static_cast<uLong>(zeros.size()));
  std::vector<uint8_t> packed(size);
  ASSERT_EQ(compress2(packed.data(), &size, zeros.data(), static_cast<uLong>(zeros.size()), 9), Z_OK);
  std::string text("Comment\0\0", 9);
  text.append(packed.begin(), packed.begin() + static_cast<long>(size));
  Result<Image> image = decodePicture(pngOf(3, 2, 8, 6, rows(3, 2, 4), 0, {{"zTXt", text}}), k512);
  ASSERT_TRUE(image.ok()) << image.error();
  EXPECT_EQ(image->rgba[4], 4);
}

TEST(PictureDecodingTest, AJpegAndTheAppsOwnPngDecodeToTheirPixels) {
  const Image picture = gradient(64, 48);
  Result<Image> png = decodePicture(*encodePng(picture), k512);
  ASSERT_TRUE(png.ok()) << png.error();
  EXPECT_EQ(png->rgba, picture.rgba);

  Result<Image> jpeg = decodePicture(jpegOf(picture, 95), k512);
  ASSERT_TRUE(jpeg.ok()) << jpeg.error();
  ASSERT_EQ(jpeg->width, 64);
  ASSERT_EQ(jpeg->height, 48);
  int worst = 0;
  for (size_t i = 0; i < picture.rgba.size(); ++i) worst = std::max(worst, std::abs(jpeg->rgba[i] - picture.rgba[i]));
  EXPECT_LE(worst, 16) << "lossy, but the same picture";
}

TEST(PictureDecodingTest, FormatIsToldBySignatureOnly) {
  EXPECT_EQ(pictureFormat(*encodePng(gradient(2, 2))), PictureFormat::Png);
  EXPECT_EQ(pictureFormat(jpegOf(gradient(2, 2))), PictureFormat::Jpeg);
  for (const std::vector<uint8_t>& other : {hostilePpm(), std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a'},
                                            std::vector<uint8_t>{'B', 'M'}, std::vector<uint8_t>{0x89, 'P', 'N'}})
    EXPECT_EQ(pictureFormat(other), PictureFormat::Unknown);
}

}  // namespace
}  // namespace nocturo
