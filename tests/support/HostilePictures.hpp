#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.hpp"

namespace nocturo::testing {

// Pictures a hostile or broken server may send, each the smallest that shows its fault.

// 117 bytes: a binary 16-bit PPM whose header says 512×512 (stb reads past the heap here).
std::vector<uint8_t> hostilePpm();
// A JPEG whose Huffman table claims 1,280 codes of the 256 a table can hold, before a
// 512×512 frame header (stb writes out of bounds building it, even when asked for the size).
std::vector<uint8_t> hostileJpeg();
// A 512×512 RGBA PNG whose image data inflates to `inflatedBytes` of zeros.
std::vector<uint8_t> pngBomb(uint64_t inflatedBytes);

// A PNG of the given kind from its filtered rows (one filter byte, then the row's bytes).
std::vector<uint8_t> pngOf(uint32_t width, uint32_t height, int bitDepth, int colourType,
                           const std::vector<uint8_t>& filteredRows, int interlace = 0,
                           const std::vector<std::pair<std::string, std::string>>& chunksBefore = {});
// A baseline JPEG of the picture, the way a web service sends one.
std::vector<uint8_t> jpegOf(const Image& image, int quality = 90);

// A picture of distinct pixels, for checking what a decoder gives back.
Image gradient(int width, int height);

inline std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace nocturo::testing
