#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nocturo {

// The integrity line that ends the files nocturo-ephemgen makes:
//   # check fnv1a64 0123456789abcdef
// FNV-1a (64 bit) over every other line of the file in file order, each followed by "\n", so
// that the line ends a server or an editor may change do not count. A file that has the line
// and does not match it was damaged on the way and is refused; a file without it (made by
// another producer) is judged by its content alone. To the parser it is a comment line.
class ContentHash {
 public:
  void addLine(std::string_view line);
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;  // FNV-1a 64-bit offset basis
};

std::string checkLineFor(uint64_t hash);
// The hash a check line carries; empty for any other line (a damaged check line included).
std::optional<uint64_t> checkLineValue(std::string_view line);
bool looksLikeCheckLine(std::string_view line);

}  // namespace nocturo
