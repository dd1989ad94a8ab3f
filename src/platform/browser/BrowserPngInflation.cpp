// PNG image data counted in the browser, with stb_image's inflater (the web build has no
// zlib): the chunks are gathered and inflated at the image's end into a buffer of the allowed
// size, which the inflater may not grow. The buffer costs what the decoder itself would take
// for the rows a moment later.
#include <stb_image.h>

#include <limits>
#include <vector>

#include "platform/PngInflation.hpp"

namespace nocturo {

struct PngInflation::State {
  uint64_t allowed = 0;
  std::vector<char> packed;
};

PngInflation::PngInflation(uint64_t allowed) : state_(std::make_unique<State>()) { state_->allowed = allowed; }

PngInflation::~PngInflation() = default;

Result<bool> PngInflation::feed(const uint8_t* data, uint32_t size) {
  state_->packed.insert(state_->packed.end(), data, data + size);
  return true;
}

Result<bool> PngInflation::finish() {
  const State& s = *state_;
  constexpr uint64_t kLargest = std::numeric_limits<int>::max() - 1;
  if (s.allowed > kLargest || s.packed.size() > kLargest) return Error{inflationRefusal(s.allowed)};
  // One byte more than allowed: an inflation that fills it has gone beyond the rows.
  std::vector<char> rows(static_cast<size_t>(s.allowed) + 1);
  const int inflated = stbi_zlib_decode_buffer(rows.data(), static_cast<int>(rows.size()), s.packed.data(),
                                               static_cast<int>(s.packed.size()));
  if (inflated < 0) {
    // The inflater says only that it failed; a full buffer tells a bomb from broken data.
    return Error{stbi_failure_reason() == std::string("output buffer limit") ? inflationRefusal(s.allowed)
                                                                              : "cannot decode image: corrupt PNG data"};
  }
  if (static_cast<uint64_t>(inflated) > s.allowed) return Error{inflationRefusal(s.allowed)};
  return true;
}

}  // namespace nocturo
