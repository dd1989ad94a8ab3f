#include "platform/PictureDecoding.hpp"

#include <algorithm>
#include <array>

#include "core/Files.hpp"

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

Result<bool> checkPngFile(const std::string& path) {
  // A screen of 16k × 16k is more than any display; its PNG is far below 1 GiB.
  constexpr PictureLimits kScreen{16384, 16384};
  if (!Files::exists(path)) return Error{"no file " + path};
  auto bytes = Files::readText(path, size_t{1} << 30);
  if (!bytes) return Error{bytes.error()};
  if (bytes->empty()) return Error{path + " is empty"};
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
  if (pictureFormat(data) != PictureFormat::Png) return Error{path + " is not a PNG"};
  if (auto whole = checkPngStream(data, kScreen); !whole) return Error{path + " is not a whole PNG: " + whole.error()};
  return true;
}

Result<Image> decodePicture(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  if (bytes.empty()) return Error{"no image data"};
  switch (pictureFormat(bytes)) {
    case PictureFormat::Png:
      if (auto checked = checkPngStream(bytes, limits); !checked) return Error{checked.error()};
      return decodePng(bytes, limits);
    case PictureFormat::Jpeg:
      if (auto checked = checkJpegStream(bytes, limits); !checked) return Error{checked.error()};
      return decodeJpeg(bytes, limits);
    case PictureFormat::Unknown: break;
  }
  return Error{"cannot decode image: not a PNG or JPEG picture"};
}

}  // namespace nocturo
