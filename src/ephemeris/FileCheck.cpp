/*
 * Computes and formats the hash that guards a file's content, and reads it back from a check line.
 */
#include "ephemeris/FileCheck.hpp"

#include <charconv>

namespace nocturo {
namespace {

constexpr std::string_view kPrefix = "# check fnv1a64 ";
constexpr uint64_t kPrime = 1099511628211ull;  // FNV-1a 64-bit prime

}  // namespace

void ContentHash::addLine(std::string_view line) {
  for (char c : line) {
    // The cast keeps bytes above 127 from being sign-extended into the upper hash bits.
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= kPrime;
  }
  hash_ ^= static_cast<unsigned char>('\n');
  hash_ *= kPrime;
}

std::string checkLineFor(uint64_t hash) {
  char digits[17] = {};
  auto [end, ec] = std::to_chars(digits, digits + 16, hash, 16);
  const std::string hex(digits, end);
  // Zeros pad the number to 16 digits, because checkLineValue refuses other lengths.
  return std::string(kPrefix) + std::string(16 - hex.size(), '0') + hex;
}

// This prefix is shorter than kPrefix, so a line damaged after it is still recognised, but yields
// no value.
bool looksLikeCheckLine(std::string_view line) { return line.starts_with("# check "); }

std::optional<uint64_t> checkLineValue(std::string_view line) {
  if (!line.starts_with(kPrefix)) return std::nullopt;
  std::string_view hex = line.substr(kPrefix.size());
  if (hex.size() != 16) return std::nullopt;
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
  return value;
}

}  // namespace nocturo
