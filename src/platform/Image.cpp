#include "platform/Image.hpp"

#include "core/Files.hpp"
#include "platform/PictureDecoding.hpp"

#include <limits>

#include <stb_image.h>
#include <stb_image_write.h>

namespace nocturo {

Result<Image> decodeImage(const std::vector<uint8_t>& bytes) {
  // stb takes the length as an int, so a larger buffer is refused before the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    return Error{"no image data"};
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count,
  // which is not needed here.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
  if (!pixels) return Error{std::string("cannot decode image: ") + stbi_failure_reason()};
  Image image{width, height, {}};
  // Widening the first factor makes the whole product size_t: as int, 30000 x 30000 x 4 would
  // overflow.
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return image;
}

Result<Image> decodeImage(const std::vector<uint8_t>& bytes, int maxWidth, int maxHeight) {
  return decodePicture(bytes, PictureLimits{maxWidth, maxHeight});
}

Result<std::vector<uint8_t>> encodePng(const Image& image) {
  // stb reads width x height x 4 bytes without knowing the buffer's length, so the size has to
  // match exactly.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return Error{"image has no pixels to encode"};
  std::vector<uint8_t> out;
  // A lambda without captures converts to the plain function pointer stb expects, so the vector
  // travels through the context pointer.
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    return Error{"cannot encode PNG"};
  return out;
}

Result<bool> writePng(const Image& image, const std::string& path) {
  auto png = encodePng(image);
  if (!png) return Error{png.error()};
  return Files::writeAtomically(path, std::string(png->begin(), png->end()));
}

}  // namespace nocturo
