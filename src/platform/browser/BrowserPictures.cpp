// Pictures from outside in the browser: stb_image, a copy of its own compiled for PNG and
// JPEG alone (STBI_ONLY_*), private to this file, so no other format's reader is ever reached
// by bytes from the network. decodePicture has checked the limits first (checkPngStream
// bounded the inflation, checkJpegStream the frame size and the scans), since stb_image
// itself grows its buffers as the data asks. The browser's own decoders were the other
// choice; they are asynchronous (createImageBitmap), and WebRequest::image() answers at once.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// A side longer than the largest picture asked for anywhere is refused by the reader too.
#define STBI_MAX_DIMENSIONS 16384
// A private copy declares every reader's entry point static; those this file does not call
// are unused, which is no fault.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <limits>
#include <memory>

#include "platform/PictureDecoding.hpp"

namespace nocturo {
namespace {

Result<Image> decodeWithStb(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    return Error{"no image data"};
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels))
    return Error{std::string("cannot decode image: ") + stbi_failure_reason()};
  if (std::string refusal = pictureSizeRefusal(width, height, limits); !refusal.empty()) return Error{refusal};
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) return Error{std::string("cannot decode image: ") + stbi_failure_reason()};
  Image image{width, height, {}};
  image.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
  return image;
}

}  // namespace

Result<Image> decodePng(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  return decodeWithStb(bytes, limits);
}

Result<Image> decodeJpeg(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  return decodeWithStb(bytes, limits);
}

}  // namespace nocturo
