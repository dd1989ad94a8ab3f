#include "platform/PictureDecoding.hpp"

#include <algorithm>
#include <array>

namespace nocturo {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<uint8_t, 3> kJpegSignature{0xff, 0xd8, 0xff};

template <size_t N>
bool startsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& signature) {
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

PictureFormat pictureFormat(std::span<const uint8_t> bytes) {
  if (startsWith(bytes, kPngSignature)) return PictureFormat::Png;
  if (startsWith(bytes, kJpegSignature)) return PictureFormat::Jpeg;
  return PictureFormat::Unknown;
}

std::string pictureSizeRefusal(uint64_t width, uint64_t height, const PictureLimits& limits) {
  if (width == 0 || height == 0) return "cannot decode image: a picture of no pixels";
  if (width <= static_cast<uint64_t>(std::max(limits.maxWidth, 0)) &&
      height <= static_cast<uint64_t>(std::max(limits.maxHeight, 0)))
    return {};
  return "image of " + std::to_string(width) + "x" + std::to_string(height) + " exceeds the allowed " +
         std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
}

Result<Image> decodePicture(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  if (bytes.empty()) return Error{"no image data"};
  switch (pictureFormat(bytes)) {
    case PictureFormat::Png: return decodePng(bytes, limits);
    case PictureFormat::Jpeg: return decodeJpeg(bytes, limits);
    case PictureFormat::Unknown: break;
  }
  return Error{"cannot decode image: not a PNG or JPEG picture"};
}

}  // namespace nocturo
