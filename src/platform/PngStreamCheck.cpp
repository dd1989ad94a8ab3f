#include <array>
#include <cstring>

#include "platform/PictureDecoding.hpp"
#include "platform/PngInflation.hpp"

namespace nocturo {
namespace {

uint32_t bigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

struct PngHeader {
  uint32_t width = 0, height = 0;
  int bitDepth = 0, colourType = 0, interlace = 0;
};

int channelsOf(int colourType) {
  switch (colourType) {
    case 0: return 1;  // grey
    case 2: return 3;  // RGB
    case 3: return 1;  // palette index
    case 4: return 2;  // grey + alpha
    case 6: return 4;  // RGBA
    default: return 0;
  }
}

// Bytes of the filtered rows the image data must inflate to: one filter byte per row, for
// each of Adam7's seven passes when interlaced.
uint64_t rawImageBytes(const PngHeader& h) {
  const uint64_t bitsPerPixel = static_cast<uint64_t>(channelsOf(h.colourType)) * h.bitDepth;
  auto rows = [&](uint64_t width, uint64_t height) {
    return width == 0 || height == 0 ? 0 : height * (1 + (width * bitsPerPixel + 7) / 8);
  };
  if (h.interlace == 0) return rows(h.width, h.height);
  struct Pass { uint32_t x0, y0, dx, dy; };
  constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  uint64_t total = 0;
  for (const Pass& p : passes) {
    const uint64_t w = h.width > p.x0 ? (h.width - p.x0 + p.dx - 1) / p.dx : 0;
    const uint64_t ht = h.height > p.y0 ? (h.height - p.y0 + p.dy - 1) / p.dy : 0;
    total += rows(w, ht);
  }
  return total;
}

Result<PngHeader> readHeader(std::span<const uint8_t> bytes) {
  // Signature, IHDR's length and type, its 13 bytes.
  if (bytes.size() < 8 + 8 + 13 || bigEndian32(&bytes[8]) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0)
    return Error{"cannot decode image: PNG without its header chunk"};
  const uint8_t* d = &bytes[16];
  PngHeader h{bigEndian32(d), bigEndian32(d + 4), d[8], d[9], d[12]};
  if (channelsOf(h.colourType) == 0 || h.bitDepth == 0 || h.bitDepth > 16 || h.interlace > 1)
    return Error{"cannot decode image: PNG header of an unknown kind"};
  return h;
}

}  // namespace

Result<bool> checkPngStream(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  Result<PngHeader> header = readHeader(bytes);
  if (!header) return Error{header.error()};
  if (std::string refusal = pictureSizeRefusal(header->width, header->height, limits); !refusal.empty())
    return Error{refusal};
  PngInflation inflation(rawImageBytes(*header));
  size_t at = 8;
  while (at + 12 <= bytes.size()) {
    const uint32_t length = bigEndian32(&bytes[at]);
    const uint8_t* type = &bytes[at + 4];
    if (length > bytes.size() - at - 12) return Error{"cannot decode image: PNG chunk runs past the end"};
    const bool imageData = std::memcmp(type, "IDAT", 4) == 0;
    if (!imageData && length > limits.maxChunkBytes)
      return Error{"cannot decode image: PNG chunk of " + std::to_string(length) + " bytes"};
    if (imageData) {
      if (auto fed = inflation.feed(&bytes[at + 8], length); !fed) return fed;
    }
    if (std::memcmp(type, "IEND", 4) == 0) return inflation.finish();
    at += 12 + size_t{length};
  }
  return Error{"cannot decode image: PNG data ends early"};
}

}  // namespace nocturo
