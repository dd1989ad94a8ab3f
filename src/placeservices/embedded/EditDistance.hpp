#pragma once
#include <string>
#include <string_view>

namespace nocturo {

// The characters (code points) of a valid UTF-8 text, into `out`, which keeps its room.
void codePoints(std::string_view utf8, std::u32string& out);
std::u32string codePoints(std::string_view utf8);
// How many characters a valid UTF-8 text has.
size_t characterCount(std::string_view utf8);

// The edits (a character put in, left out, changed, or two neighbours swapped) that turn one
// text into the other, when there are at most `limit`; limit + 1 when there are more. Stops as
// soon as no way can stay within the limit, so most far names cost a few rows.
int editsWithin(std::u32string_view a, std::u32string_view b, int limit);

}  // namespace nocturo
