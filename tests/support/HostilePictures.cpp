#include "support/HostilePictures.hpp"

#include <stb_image_write.h>
#include <zlib.h>

#include <array>

namespace nocturo::testing {
namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const std::string& type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  put32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

std::vector<uint8_t> header(uint32_t width, uint32_t height, int bitDepth, int colourType, int interlace) {
  std::vector<uint8_t> h;
  put32(h, width);
  put32(h, height);
  h.insert(h.end(), {static_cast<uint8_t>(bitDepth), static_cast<uint8_t>(colourType), 0, 0,
                     static_cast<uint8_t>(interlace)});
  return h;
}

std::vector<uint8_t> signature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}; }

// Zeros deflated in pieces, so a bomb of any size costs only its compressed bytes in memory.
std::vector<uint8_t> deflatedZeros(uint64_t count) {
  z_stream z{};
  deflateInit(&z, 9);
  std::vector<uint8_t> zeros(1 << 20), out, piece(1 << 16);
  uint64_t left = count;
  int flush = Z_NO_FLUSH;
  do {
    const uInt now = static_cast<uInt>(std::min<uint64_t>(left, zeros.size()));
    left -= now;
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    z.next_in = zeros.data();
    z.avail_in = now;
    do {
      z.next_out = piece.data();
      z.avail_out = static_cast<uInt>(piece.size());
      deflate(&z, flush);
      out.insert(out.end(), piece.begin(), piece.end() - z.avail_out);
    } while (z.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&z);
  return out;
}

}  // namespace

std::vector<uint8_t> hostilePpm() {
  std::string ppm = "P6\n512 512\n65535\n";
  ppm.resize(117, '\xff');
  return {ppm.begin(), ppm.end()};
}

std::vector<uint8_t> hostileJpeg() {
  std::vector<uint8_t> j{0xff, 0xd8};
  // DHT: class 0, table 0, 16 code counts of 80 each (1,280 codes), then their values.
  const int codes = 16 * 80;
  const int length = 2 + 1 + 16 + codes;
  j.insert(j.end(), {0xff, 0xc4, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length & 0xff), 0x00});
  j.insert(j.end(), 16, 80);
  for (int i = 0; i < codes; ++i) j.push_back(static_cast<uint8_t>(i));
  // SOF0: 8-bit, 512×512, one component.
  j.insert(j.end(), {0xff, 0xc0, 0x00, 0x0b, 0x08, 0x02, 0x00, 0x02, 0x00, 0x01, 0x01, 0x11, 0x00});
  j.insert(j.end(), {0xff, 0xd9});
  return j;
}

std::vector<uint8_t> pngBomb(uint64_t inflatedBytes) {
  std::vector<uint8_t> png = signature();
  chunk(png, "IHDR", header(512, 512, 8, 6, 0));
  chunk(png, "IDAT", deflatedZeros(inflatedBytes));
  chunk(png, "IEND", {});
  return png;
}

std::vector<uint8_t> pngOf(uint32_t width, uint32_t height, int bitDepth, int colourType,
                           const std::vector<uint8_t>& filteredRows, int interlace,
                           const std::vector<std::pair<std::string, std::string>>& chunksBefore) {
  std::vector<uint8_t> png = signature();
  chunk(png, "IHDR", header(width, height, bitDepth, colourType, interlace));
  for (const auto& [type, data] : chunksBefore) chunk(png, type, {data.begin(), data.end()});
  uLongf size = compressBound(static_cast<uLong>(filteredRows.size()));
  std::vector<uint8_t> packed(size);
  compress(packed.data(), &size, filteredRows.data(), static_cast<uLong>(filteredRows.size()));
  packed.resize(size);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", {});
  return png;
}

std::vector<uint8_t> jpegOf(const Image& image, int quality) {
  std::vector<uint8_t> out;
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  stbi_write_jpg_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), quality);
  return out;
}

Image gradient(int width, int height) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / std::max(width - 1, 1));
      p[1] = static_cast<uint8_t>(y * 255 / std::max(height - 1, 1));
      p[2] = 128, p[3] = 255;
    }
  return image;
}

}  // namespace nocturo::testing
