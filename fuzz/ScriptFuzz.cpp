// libFuzzer harness: any bytes as the text of a scripted session.
#include <cstddef>
#include <cstdint>
#include <string>

#include "drivers/ScriptedSession.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)nocturo::parseScript(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
