#pragma once
#include <cstdint>
#include <memory>

#include <string>

#include "core/Result.hpp"

namespace nocturo {

// What a PNG's image data inflates to, fed one IDAT chunk after the other, refused once it is
// more than `allowed` bytes (the rows the header promises), so that a small body cannot make
// a decoder inflate gigabytes. Defined by the build's services: zlib, streaming into a scratch
// buffer, on a native build; stb_image's inflater, over a buffer of `allowed` bytes at
// finish(), in the browser.
class PngInflation {
 public:
  explicit PngInflation(uint64_t allowed);
  ~PngInflation();
  PngInflation(const PngInflation&) = delete;
  PngInflation& operator=(const PngInflation&) = delete;

  Result<bool> feed(const uint8_t* data, uint32_t size);
  // At the image's end (IEND): what was fed and not yet judged is judged now.
  Result<bool> finish();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// The refusal of data that inflates beyond its rows.
inline std::string inflationRefusal(uint64_t allowed) {
  return "cannot decode image: its data inflates beyond the " + std::to_string(allowed) + " bytes of its rows";
}

}  // namespace nocturo
