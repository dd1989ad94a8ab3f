#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/SettingsStore.hpp"

namespace nocturo {

// Stored settings as text, for stores that keep strings only (the browser's local storage):
// "f:" and the float's 32 bits in 8 hex digits, so that every float, −0 and NaN included,
// comes back to the bit; "i:" and the int in decimal; "t:" and the text as it is.
std::string encodeSettingValue(const SettingValue& value);
// Null for text no encoder wrote (another program's key under the prefix, a value cut short).
std::optional<SettingValue> decodeSettingValue(std::string_view text);

// Keys of the app's settings among other keys of the same storage: the prefix and the key.
inline constexpr std::string_view kSettingKeyPrefix = "nocturo:";
std::string prefixedSettingKey(std::string_view key);
// The key without the prefix, or null for a key of someone else.
std::optional<std::string> unprefixedSettingKey(std::string_view storedKey);

}  // namespace nocturo
