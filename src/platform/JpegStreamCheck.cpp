#include "platform/PictureDecoding.hpp"

namespace nocturo {
namespace {

bool isFrameHeader(uint8_t marker) {
  // SOF0–SOF15 but DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool standsAlone(uint8_t marker) {
  return (marker >= 0xd0 && marker <= 0xd9) || marker == 0x01;  // RSTn, SOI, EOI, TEM
}

// The first byte after the entropy-coded data that starts at `at`: a 0xff that begins a marker
// other than a stuffed zero or a restart.
size_t afterEntropyData(std::span<const uint8_t> bytes, size_t at) {
  while (at + 1 < bytes.size()) {
    if (bytes[at] == 0xff && bytes[at + 1] != 0x00 && !(bytes[at + 1] >= 0xd0 && bytes[at + 1] <= 0xd7)) return at;
    ++at;
  }
  return bytes.size();
}

}  // namespace

Result<bool> checkJpegStream(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  int scans = 0;
  size_t at = 2;  // after SOI
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xff) return true;  // not a marker: the decoder's to judge
    const uint8_t marker = bytes[at + 1];
    if (marker == 0xff) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (marker == 0xd9) return true;  // EOI
    if (standsAlone(marker)) {
      at += 2;
      continue;
    }
    const size_t length = (size_t{bytes[at + 2]} << 8) | bytes[at + 3];
    if (length < 2 || at + 2 + length > bytes.size()) return true;
    if (isFrameHeader(marker) && length >= 7) {
      const uint32_t height = (uint32_t{bytes[at + 5]} << 8) | bytes[at + 6];
      const uint32_t width = (uint32_t{bytes[at + 7]} << 8) | bytes[at + 8];
      if (std::string refusal = pictureSizeRefusal(width, height, limits); !refusal.empty()) return Error{refusal};
    }
    at += 2 + length;
    if (marker == 0xda) {  // SOS: its entropy-coded data follows
      if (++scans > limits.maxJpegScans)
        return Error{"cannot decode image: more than " + std::to_string(limits.maxJpegScans) + " progressive scans"};
      at = afterEntropyData(bytes, at);
    }
  }
  return true;
}

}  // namespace nocturo
