#include "platform/SettingText.hpp"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace nocturo {
namespace {

// std::bit_cast is missing from the web toolchain's libc++ 13.
uint32_t bitsOf(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float floatOf(uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

std::string encodeSettingValue(const SettingValue& value) {
  if (const float* f = std::get_if<float>(&value)) {
    static constexpr char kHex[] = "0123456789abcdef";
    const uint32_t bits = bitsOf(*f);
    std::string out = "f:";
    for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(bits >> shift) & 0xf];
    return out;
  }
  if (const int* i = std::get_if<int>(&value)) return "i:" + std::to_string(*i);
  return "t:" + std::get<std::string>(value);
}

std::optional<SettingValue> decodeSettingValue(std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  const std::string_view body = text.substr(2);
  const char* first = body.data();
  const char* last = body.data() + body.size();
  switch (text[0]) {
    case 'f': {
      uint32_t bits = 0;
      if (body.size() != 8) return std::nullopt;
      auto [end, error] = std::from_chars(first, last, bits, 16);
      if (error != std::errc() || end != last || body.find_first_of("+-") != std::string_view::npos) return std::nullopt;
      return SettingValue(floatOf(bits));
    }
    case 'i': {
      int number = 0;
      auto [end, error] = std::from_chars(first, last, number, 10);
      if (body.empty() || error != std::errc() || end != last) return std::nullopt;
      return SettingValue(number);
    }
    case 't': return SettingValue(std::string(body));
    default: return std::nullopt;
  }
}

std::string prefixedSettingKey(std::string_view key) {
  std::string out(kSettingKeyPrefix);
  out += key;
  return out;
}

std::optional<std::string> unprefixedSettingKey(std::string_view storedKey) {
  if (!storedKey.starts_with(kSettingKeyPrefix)) return std::nullopt;
  return std::string(storedKey.substr(kSettingKeyPrefix.size()));
}

}  // namespace nocturo
