#pragma once
#include <algorithm>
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

// Pictures from the network: PNG or JPEG by signature, nothing else, checked against the
// limits by checkPngStream or checkJpegStream before a decoder sees them.
Result<Image> decodePicture(std::span<const uint8_t> bytes, const PictureLimits& limits);
// The decoders, defined by the build's services: libpng and libjpeg-turbo on a native build
// (platform/native), stb_image restricted to these two formats in the browser
// (platform/browser). Only decodePicture calls them, after its checks.
Result<Image> decodePng(std::span<const uint8_t> bytes, const PictureLimits& limits);
Result<Image> decodeJpeg(std::span<const uint8_t> bytes, const PictureLimits& limits);

// Walks a PNG's chunks before libpng sees it: the header's size within the limits, no
// ancillary chunk above maxChunkBytes, and the image data inflating to no more bytes than
// its rows hold (a 2 MB body must not inflate to gigabytes, even into a discarded buffer).
Result<bool> checkPngStream(std::span<const uint8_t> bytes, const PictureLimits& limits);

// Walks a JPEG's markers before a decoder sees it: the size of its frame header within the
// limits and no more than maxJpegScans scans. Data it cannot walk (cut short, garbage) is the
// decoder's to refuse, in the decoder's words.
Result<bool> checkJpegStream(std::span<const uint8_t> bytes, const PictureLimits& limits);

// A capture the app wrote: there, not empty, and a whole PNG (every chunk to IEND, its data
// inflating to its rows), so that a cut-off file is never handed on as a picture.
Result<bool> checkPngFile(const std::string& path);

// "image of 600x600 exceeds the allowed 512x512", or empty when the size is allowed.
// Inline, so that the decoders under the seam use it with no library above them.
inline std::string pictureSizeRefusal(uint64_t width, uint64_t height, const PictureLimits& limits) {
  if (width == 0 || height == 0) return "cannot decode image: a picture of no pixels";
  if (width <= static_cast<uint64_t>(std::max(limits.maxWidth, 0)) &&
      height <= static_cast<uint64_t>(std::max(limits.maxHeight, 0)))
    return {};
  return "image of " + std::to_string(width) + "x" + std::to_string(height) + " exceeds the allowed " +
         std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
}

}  // namespace nocturo
