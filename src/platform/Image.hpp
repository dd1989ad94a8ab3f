#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Result.hpp"

namespace nocturo {

// A decoded picture, 8-bit RGBA, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// PNG or JPEG bytes to pixels; anything else is an error with the decoder's reason.
Result<Image> decodeImage(const std::vector<uint8_t>& bytes);
Result<bool> writePng(const Image& image, const std::string& path);

}  // namespace nocturo
