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

// Bytes of a file the app ships or wrote itself to pixels (stb_image, every format it knows);
// anything else is an error with the decoder's reason. Never for bytes from outside.
Result<Image> decodeImage(const std::vector<uint8_t>& bytes);
// Bytes from outside (the network, a system file): PNG or JPEG by signature only, through
// libpng and libjpeg-turbo, expected to be at most maxWidth × maxHeight. The header's size is
// checked before any pixel memory is taken and a PNG's data may inflate only to its rows.
Result<Image> decodeImage(const std::vector<uint8_t>& bytes, int maxWidth, int maxHeight);
// Written to a side file that is renamed into place only when every byte is on disk, so the
// path holds the whole picture or what it held before, never a cut-off one.
Result<bool> writePng(const Image& image, const std::string& path);
// PNG bytes of an image, for answers made in process.
Result<std::vector<uint8_t>> encodePng(const Image& image);

}  // namespace nocturo
