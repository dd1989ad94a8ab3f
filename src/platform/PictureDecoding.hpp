#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/Image.hpp"
#include "core/Result.hpp"

namespace nocturo {

// What a picture from outside may cost before the decoder spends memory or time on it.
// Both decoders check the header's size against these before any pixel memory is taken.
struct PictureLimits {
  int maxWidth = 0;
  int maxHeight = 0;
  // Largest chunk or decompressed text/profile the PNG reader buffers; IDAT is bounded by
  // the picture's own size instead.
  size_t maxChunkBytes = 1u << 20;
  // A progressive JPEG decodes every scan over the whole picture; real ones have about ten.
  int maxJpegScans = 100;
};

enum class PictureFormat { Unknown, Png, Jpeg };

// Told by the first bytes only, never by a name or a content type.
PictureFormat pictureFormat(std::span<const uint8_t> bytes);

// Pictures from the network: PNG through libpng, JPEG through libjpeg-turbo, nothing else.
Result<Image> decodePicture(std::span<const uint8_t> bytes, const PictureLimits& limits);
Result<Image> decodePng(std::span<const uint8_t> bytes, const PictureLimits& limits);
Result<Image> decodeJpeg(std::span<const uint8_t> bytes, const PictureLimits& limits);

// Walks a PNG's chunks before libpng sees it: the header's size within the limits, no
// ancillary chunk above maxChunkBytes, and the image data inflating to no more bytes than
// its rows hold (a 2 MB body must not inflate to gigabytes, even into a discarded buffer).
Result<bool> checkPngStream(std::span<const uint8_t> bytes, const PictureLimits& limits);

// A capture the app wrote: there, not empty, and a whole PNG (every chunk to IEND, its data
// inflating to its rows), so that a cut-off file is never handed on as a picture.
Result<bool> checkPngFile(const std::string& path);

// "image of 600x600 exceeds the allowed 512x512", or empty when the size is allowed.
std::string pictureSizeRefusal(uint64_t width, uint64_t height, const PictureLimits& limits);

}  // namespace nocturo
