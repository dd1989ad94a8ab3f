#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Result.hpp"

namespace nocturo {

// A decoded picture, 8-bit RGBA, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// PNG or JPEG bytes to pixels; anything else is an error with the decoder's reason.
Result<Image> decodeImage(const std::vector<uint8_t>& bytes);
// The same for a picture expected to be at most maxWidth × maxHeight: the header's dimensions
// are checked before any pixel memory is taken, so a hostile header cannot make the decoder
// allocate more than the caller allows.
Result<Image> decodeImage(const std::vector<uint8_t>& bytes, int maxWidth, int maxHeight);
Result<bool> writePng(const Image& image, const std::string& path);
// PNG bytes of an image, for answers made in process.
Result<std::vector<uint8_t>> encodePng(const Image& image);

}  // namespace nocturo
