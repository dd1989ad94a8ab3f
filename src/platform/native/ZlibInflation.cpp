// PNG image data counted through zlib, streaming: a bomb costs at most a 64 KiB scratch
// buffer and the time to inflate its picture's own size.
#include <zlib.h>

#include <array>

#include "platform/PngInflation.hpp"

namespace nocturo {

struct PngInflation::State {
  z_stream z{};
  bool ready = false;
  bool ended = false;
  uint64_t allowed = 0;
  uint64_t produced = 0;
  std::array<uint8_t, 1 << 16> scratch{};
};

PngInflation::PngInflation(uint64_t allowed) : state_(std::make_unique<State>()) {
  state_->allowed = allowed;
  state_->ready = inflateInit(&state_->z) == Z_OK;
}

PngInflation::~PngInflation() {
  if (state_->ready) inflateEnd(&state_->z);
}

Result<bool> PngInflation::feed(const uint8_t* data, uint32_t size) {
  State& s = *state_;
  if (!s.ready) return Error{"cannot decode image: no inflater"};
  if (s.ended) return true;  // the decoder says what it thinks of data after the stream's end
  s.z.next_in = const_cast<Bytef*>(data);
  s.z.avail_in = size;
  int status = Z_OK;
  do {
    s.z.next_out = s.scratch.data();
    s.z.avail_out = static_cast<uInt>(s.scratch.size());
    status = inflate(&s.z, Z_NO_FLUSH);
    s.produced += s.scratch.size() - s.z.avail_out;
    if (s.produced > s.allowed) return Error{inflationRefusal(s.allowed)};
    if (status == Z_STREAM_END) {
      s.ended = true;
      return true;
    }
    if (status != Z_OK && status != Z_BUF_ERROR) return Error{"cannot decode image: corrupt PNG data"};
    // A full scratch buffer may leave output pending even when all input is taken.
  } while (s.z.avail_out == 0 || (s.z.avail_in > 0 && status == Z_OK));
  return true;
}

// Every chunk was judged as it came.
Result<bool> PngInflation::finish() { return true; }

}  // namespace nocturo
