#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

// Code points of UTF-8 text; a malformed or overlong sequence, a surrogate or a value past
// U+10FFFF reads as U+FFFD, one per bad byte, so broken input never stops the decoder.
std::vector<char32_t> decodeUtf8(std::string_view utf8);

// The text with every malformed sequence dropped: what reaches the engine as typed text.
std::string sanitizeUtf8(std::string_view utf8);

}  // namespace nocturo
