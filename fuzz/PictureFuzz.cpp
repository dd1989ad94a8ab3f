// libFuzzer harness: any bytes as a picture from the network, with the static map's bound.
#include <cstddef>
#include <cstdint>

#include "platform/PictureDecoding.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A request asks for at most 640 pixels at scale 2 on a side.
  constexpr nocturo::PictureLimits kStaticMap{1280, 1280};
  (void)nocturo::decodePicture({data, size}, kStaticMap);
  return 0;
}
