#pragma once
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SettingsStore.hpp"

namespace nocturo {

// Header-only, so that the browser's store (platform/browser) and the native tests share it
// with no library between them.
//
// Stored settings as text, for stores that keep strings only (the browser's local storage):
// "f:" and the float's 32 bits in 8 hex digits, so that every float, −0 and NaN included,
// comes back to the bit; "i:" and the int in decimal; "t:" and the text as it is.
inline std::string encodeSettingValue(const SettingValue& value);
// Null for text no encoder wrote (another program's key under the prefix, a value cut short).
inline std::optional<SettingValue> decodeSettingValue(std::string_view text);

// Keys of the app's settings among other keys of the same storage: the prefix and the key.
inline constexpr std::string_view kSettingKeyPrefix = "nocturo:";
inline std::string prefixedSettingKey(std::string_view key);
// The key without the prefix, or null for a key of someone else.
inline std::optional<std::string> unprefixedSettingKey(std::string_view storedKey);

namespace detail {

// std::bit_cast is missing from the web toolchain's libc++ 13.
inline uint32_t settingBitsOf(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline float settingFloatOf(uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace detail

inline std::string encodeSettingValue(const SettingValue& value) {
  if (const float* f = std::get_if<float>(&value)) {
    static constexpr char kHex[] = "0123456789abcdef";
    const uint32_t bits = detail::settingBitsOf(*f);
    std::string out = "f:";
    for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(bits >> shift) & 0xf];
    return out;
  }
  if (const int* i = std::get_if<int>(&value)) return "i:" + std::to_string(*i);
  return "t:" + std::get<std::string>(value);
}

inline std::optional<SettingValue> decodeSettingValue(std::string_view text) {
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
      return SettingValue(detail::settingFloatOf(bits));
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

inline std::string prefixedSettingKey(std::string_view key) {
  std::string out(kSettingKeyPrefix);
  out += key;
  return out;
}

inline std::optional<std::string> unprefixedSettingKey(std::string_view storedKey) {
  if (!storedKey.starts_with(kSettingKeyPrefix)) return std::nullopt;
  return std::string(storedKey.substr(kSettingKeyPrefix.size()));
}

}  // namespace nocturo
