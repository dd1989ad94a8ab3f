/*
 * Cuts a request target at the first "?", drops a "#" fragment from the query, and splits the rest
 * at "&" and each pair at its first "=". Decoding comes after splitting, so an encoded "%26" or
 * "%3D" stays part of its name or value.
 */
#include "placeservices/embedded/QueryString.hpp"

namespace nocturo {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string decodeQueryComponent(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the byte "A".
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

QueryString QueryString::parse(const std::string& target) {
  QueryString q;
  const size_t mark = target.find('?');
  q.path = target.substr(0, mark);
  if (mark == std::string::npos) return q;
  // In "/p?a=1#x" the marks are at 2 and 6, so the length is 3: "a=1". Without a "#" the length is
  // huge and substr stops at the end.
  const std::string query = target.substr(mark + 1, target.find('#', mark) - mark - 1);
  for (size_t start = 0; start <= query.size();) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    // Doubled or trailing "&" leave empty pairs, which add no parameter.
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      // A name without "=" is stored with an empty value, so get() can tell it from an absent one.
      q.parameters.emplace_back(decodeQueryComponent(pair.substr(0, eq)),
                                eq == std::string::npos ? "" : decodeQueryComponent(pair.substr(eq + 1)));
    }
    start = end + 1;
  }
  return q;
}

std::optional<std::string> QueryString::get(const std::string& name) const {
  for (const auto& [key, value] : parameters)
    if (key == name) return value;
  return std::nullopt;
}

}  // namespace nocturo
