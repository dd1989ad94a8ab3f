#include "core/DecimalText.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace nocturo {

namespace {

bool startsWithNoCase(const char* first, const char* last, const char* word) {
  for (; *word; ++word, ++first)
    if (first == last || std::tolower(static_cast<unsigned char>(*first)) != *word) return false;
  return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix that from_chars's general format reads as a number, 0 for
// none; nonZeroDigits tells whether the significand has a digit other than 0.
size_t numberPrefix(const char* first, const char* last, bool& special, bool& nonZeroDigits) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  special = false;
  nonZeroDigits = false;
  if (startsWithNoCase(p, last, "infinity")) return special = true, (p + 8) - first;
  if (startsWithNoCase(p, last, "inf")) return special = true, (p + 3) - first;
  if (startsWithNoCase(p, last, "nan")) {
    special = true;
    const char* q = p + 3;
    if (q != last && *q == '(') {
      const char* r = q + 1;
      while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_')) ++r;
      if (r != last && *r == ')') q = r + 1;
    }
    return q - first;
  }
  size_t digits = 0;
  for (; p != last && isDigit(*p); ++p, ++digits) nonZeroDigits |= *p != '0';
  if (p != last && *p == '.')
    for (++p; p != last && isDigit(*p); ++p, ++digits) nonZeroDigits |= *p != '0';
  if (digits == 0) return 0;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && isDigit(*q)) {
      while (q != last && isDigit(*q)) ++q;
      p = q;
    }
  }
  return p - first;
}

template <class T>
T fromText(const std::string& text) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text.c_str(), nullptr);
  else
    return std::strtod(text.c_str(), nullptr);
}

template <class T>
std::from_chars_result readWithC(const char* first, const char* last, T& value) {
  bool special = false, nonZeroDigits = false;
  const size_t length = numberPrefix(first, last, special, nonZeroDigits);
  if (length == 0) return {first, std::errc::invalid_argument};
  const T read = fromText<T>(std::string(first, length));
  // Out of range as the standard form says it: infinity from finite digits, or zero from
  // digits that are not all zero; the value is then left as it was.
  if (!special && (std::isinf(read) || (read == 0 && nonZeroDigits)))
    return {first + length, std::errc::result_out_of_range};
  value = read;
  return {first + length, std::errc()};
}

// Significand digits and decimal exponent of value's correctly rounded text with n digits.
void roundedDigits(double value, int n, std::string& digits, int& exponent) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", n - 1, value);
  digits.clear();
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (isDigit(*p)) digits += *p;
  exponent = std::atoi(p + 1);
}

// The plain form writes a whole number with all its digits, as printf's %.0f does, not the
// shortest digits padded with zeros.
std::string plainText(const std::string& digits, int exponent, double magnitude) {
  const int length = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
  if (exponent + 1 >= length) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    return buffer;
  }
  return digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

std::string scientificText(const std::string& digits, int exponent) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// One step up or down in the last digit of a significand, carrying into the exponent.
bool stepLastDigit(std::string& digits, int& exponent, int step) {
  std::string d = digits;
  int i = static_cast<int>(d.size()) - 1;
  for (; i >= 0; --i) {
    int v = d[i] - '0' + step;
    if (v >= 0 && v <= 9) {
      d[i] = static_cast<char>('0' + v);
      break;
    }
    d[i] = step > 0 ? '0' : '9';
  }
  if (i < 0) {
    if (step < 0) return false;
    d.insert(d.begin(), '1');
    d.pop_back();
    ++exponent;
  }
  if (d[0] == '0') return false;
  digits = d;
  return true;
}

template <class T>
bool readsBack(const std::string& digits, int exponent, T value) {
  return fromText<T>(scientificText(digits, exponent)) == std::fabs(value);
}

// The shortest digits that read back to value: the correctly rounded ones of each length,
// or a neighbour of them where value's rounding interval is lopsided (at a power of two).
template <class T>
void shortestDigits(T value, std::string& digits, int& exponent) {
  constexpr int kMostDigits = std::is_same_v<T, float> ? 9 : 17;
  for (int n = 1; n <= kMostDigits; ++n) {
    roundedDigits(std::fabs(static_cast<double>(value)), n, digits, exponent);
    if (readsBack(digits, exponent, value)) return;
    for (int step : {1, -1}) {
      std::string d = digits;
      int e = exponent;
      if (stepLastDigit(d, e, step) && readsBack(d, e, value)) {
        digits = d, exponent = e;
        return;
      }
    }
  }
}

template <class T>
std::to_chars_result writeWithC(char* first, char* last, T value) {
  std::string text = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) {
    text += "nan";
  } else if (std::isinf(value)) {
    text += "inf";
  } else if (value == 0) {
    text += "0";
  } else {
    std::string digits;
    int exponent = 0;
    shortestDigits(value, digits, exponent);
    std::string plain = plainText(digits, exponent, std::fabs(static_cast<double>(value))), scientific = scientificText(digits, exponent);
    text += plain.size() <= scientific.size() ? plain : scientific;
  }
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

}  // namespace

namespace decimal_fallback {
std::from_chars_result readDecimal(const char* first, const char* last, float& value) {
  return readWithC(first, last, value);
}
std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
  return readWithC(first, last, value);
}
std::to_chars_result writeShortest(char* first, char* last, float value) { return writeWithC(first, last, value); }
std::to_chars_result writeShortest(char* first, char* last, double value) { return writeWithC(first, last, value); }
}  // namespace decimal_fallback

// libstdc++ has the floating-point forms since GCC 11 and says so by this macro.
#if defined(__cpp_lib_to_chars)
std::from_chars_result readDecimal(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value, std::chars_format::general);
}
std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value, std::chars_format::general);
}
std::to_chars_result writeShortest(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::to_chars_result writeShortest(char* first, char* last, double value) { return std::to_chars(first, last, value); }
#else
std::from_chars_result readDecimal(const char* first, const char* last, float& value) {
  return decimal_fallback::readDecimal(first, last, value);
}
std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
  return decimal_fallback::readDecimal(first, last, value);
}
std::to_chars_result writeShortest(char* first, char* last, float value) {
  return decimal_fallback::writeShortest(first, last, value);
}
std::to_chars_result writeShortest(char* first, char* last, double value) {
  return decimal_fallback::writeShortest(first, last, value);
}
#endif

}  // namespace nocturo
