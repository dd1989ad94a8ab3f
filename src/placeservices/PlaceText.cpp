#include "placeservices/PlaceText.hpp"

#include <charconv>
#include <cmath>

#include "core/DecimalText.hpp"

namespace nocturo {
namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// C0 controls, DEL, and the C1 controls U+0080–U+009F (UTF-8 C2 80 – C2 9F).
size_t controlLength(const std::string& s, size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  if (c < 0x20 || c == 0x7F) return 1;
  // U+0080 to U+009F take two bytes, which must go together; C2 A0, the no-break space, stays.
  if (c == 0xC2 && at + 1 < s.size()) {
    const auto next = static_cast<unsigned char>(s[at + 1]);
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}

}  // namespace

std::string encodeQueryValue(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three bytes per input byte is the worst case, when all are escaped: "é" (C3 A9) becomes
  // "%C3%A9".
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (c == ' ') out += '+';
    else if (unreserved(c)) out += static_cast<char>(c);
    else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::optional<float> parseCoordinate(const std::string& text, float limit) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, ec] = readDecimal(first, last, value);
  if (text.empty() || ec != std::errc() || end != last || !std::isfinite(value) || std::fabs(value) > limit)
    return std::nullopt;
  return value;
}

std::string withoutControls(const std::string& text) {
  std::string clean;
  clean.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (size_t control = controlLength(text, at)) at += control;
    else clean += text[at++];
  }
  return clean;
}

std::string placeLabel(const std::string& name) {
  static const std::string kEllipsis = "\xE2\x80\xA6";
  const std::string clean = withoutControls(name);
  if (clean.size() <= kMaxPlaceLabelBytes) return clean;
  // The ellipsis takes 3 bytes, so the cut starts at 117. If a three-byte character began at 116,
  // it moves back to 116 and the label has 119 bytes.
  size_t cut = kMaxPlaceLabelBytes - kEllipsis.size();
  while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return clean.substr(0, cut) + kEllipsis;
}

std::string loggableBody(const std::string& body, size_t maxBytes) {
  std::string out;
  const size_t shown = std::min(body.size(), maxBytes);
  out.reserve(shown + 32);
  for (size_t i = 0; i < shown; ++i) {
    const auto c = static_cast<unsigned char>(body[i]);
    if (c == '\n' || c == '\r' || c == '\t') out += ' ';
    else if (c < 0x20 || c == 0x7F) out += '?';
    else out += static_cast<char>(c);
  }
  // A body of 2500 bytes with the default limit ends in "... (2500 bytes)".
  if (shown < body.size()) out += "... (" + std::to_string(body.size()) + " bytes)";
  return out;
}

}  // namespace nocturo
