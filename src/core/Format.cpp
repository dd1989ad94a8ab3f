#include "core/Format.hpp"

#include <cstdio>
#include <string_view>

namespace nocturo {

std::string formatFloat(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  std::string text = buffer;
  if (text == "-0") return "0";
  return text;
}

std::string formatD2(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
  return buffer;
}

std::string formatDateTime(const DateTime& moment, const std::string& pattern) {
  struct Token {
    std::string_view text;
    int (*field)(const DateTime&);
    bool padded;
  };
  static const Token kTokens[] = {
      {"yyyy", [](const DateTime& t) { return t.year(); }, true},
      {"MM", [](const DateTime& t) { return t.month(); }, true},
      {"M", [](const DateTime& t) { return t.month(); }, false},
      {"dd", [](const DateTime& t) { return t.day(); }, true},
      {"d", [](const DateTime& t) { return t.day(); }, false},
      {"HH", [](const DateTime& t) { return t.hour(); }, true},
      {"H", [](const DateTime& t) { return t.hour(); }, false},
      {"mm", [](const DateTime& t) { return t.minute(); }, true},
      {"ss", [](const DateTime& t) { return t.second(); }, true},
  };
  std::string out;
  std::string_view rest = pattern;
  while (!rest.empty()) {
    const Token* match = nullptr;
    for (const Token& token : kTokens)
      if (rest.starts_with(token.text)) { match = &token; break; }
    if (!match) {
      out += rest.front();
      rest.remove_prefix(1);
      continue;
    }
    int value = match->field(moment);
    if (match->text == "yyyy") {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "%04d", value);
      out += buffer;
    } else {
      out += match->padded ? formatD2(value) : std::to_string(value);
    }
    rest.remove_prefix(match->text.size());
  }
  return out;
}

std::string formatIso8601(const DateTime& moment) {
  return formatDateTime(moment, "yyyy-MM-ddTHH:mm:ssZ");
}

}  // namespace nocturo
