/*
 * Replaces the key by a mark, resuming after each mark; an empty key would match everywhere, hence
 * the early return.
 */
#include "placeservices/_APIkey.hpp"

namespace nocturo {

std::string _APIkey::redact(std::string text) const {
  if (key.empty()) return text;
  static const std::string kMark = "<key>";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + kMark.size()))
    text.replace(at, key.size(), kMark);
  return text;
}

}  // namespace nocturo
