#include "core/DecimalText.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace nocturo {
namespace {

// The C library form must agree with the standard one to the bit, since the WebAssembly
// build reads the coefficient files and writes its JSON with it.

template <class T>
void expectSameRead(const std::string& text) {
  SCOPED_TRACE(text);
  T ours = T(-7), standard = T(-7);
  const char* first = text.data();
  const char* last = first + text.size();
  auto a = decimal_fallback::readDecimal(first, last, ours);
  auto b = std::from_chars(first, last, standard, std::chars_format::general);
  EXPECT_EQ(a.ec, b.ec);
  EXPECT_EQ(a.ptr - first, b.ptr - first);
  using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
  if (a.ec == std::errc() && !std::isnan(standard)) {
    EXPECT_EQ(std::bit_cast<Bits>(ours), std::bit_cast<Bits>(standard));
  }
  if (a.ec != std::errc()) {
    EXPECT_EQ(ours, T(-7));
  }
}

template <class T>
void expectSameWrite(T value) {
  char ours[64], standard[64];
  auto a = decimal_fallback::writeShortest(ours, ours + sizeof ours, value);
  auto b = std::to_chars(standard, standard + sizeof standard, value);
  ASSERT_EQ(a.ec, std::errc());
  EXPECT_EQ(std::string(ours, a.ptr), std::string(standard, b.ptr));
}

TEST(DecimalText, ReadsWhatTheStandardFormReads) {
  const char* cases[] = {"0", "-0", "1", "+1", " 1", "1.", ".5", ".", "-.5e3", "1e", "1e+", "1e-3x", "3.14159265358979",
                         "-123.456e-7", "1e39", "1e-46", "1e-40", "1e309", "1e-330", "4.9e-324", "inf", "-Infinity",
                         "infinit", "nan", "NaN(abc)", "nan(", "0x1p3", "00012.5000", "1,5", "", "-", "e5",
                         "340282346638528859811704183484516925440", "2.2250738585072014e-308", "0.000000000000000000000000000001"};
  for (const char* text : cases) {
    expectSameRead<float>(text);
    expectSameRead<double>(text);
  }
}

TEST(DecimalText, WritesTheShortestTextOfTheStandardForm) {
  const double doubles[] = {0.0, -0.0, 1.0, 0.1, 0.0001, 1e-5, 100000.0, 123456789.0, 1e21, 1e22, 5e-324,
                            1.7976931348623157e308, 2.2250738585072014e-308, 9007199254740993.0, 0.3, 2.0 / 3.0,
                            1e23, 8.41e21, 5.0e-7, 1234567.0, 100.0, 1e15, 1e16};
  for (double v : doubles) {
    SCOPED_TRACE(v);
    expectSameWrite(v);
  }
  const float floats[] = {0.0f, -0.0f, 1.0f, 0.1f, 16777216.0f, 3.4028235e38f, 1.17549435e-38f, 1e-45f,
                          7.038531e-26f, 123.456f, 1e10f, 2.0f / 3.0f, 8388608.5f, 0.001f};
  for (float v : floats) {
    SCOPED_TRACE(v);
    expectSameWrite(v);
  }
}

// Every bit pattern class: random bits reach subnormals, powers of two (lopsided rounding
// intervals) and the extremes, which a table of chosen values misses.
TEST(DecimalText, AgreesWithTheStandardFormOnRandomBits) {
  std::mt19937_64 random(20261225);
  for (int i = 0; i < 8000; ++i) {
    const uint64_t bits = random();
    const double d = std::bit_cast<double>(bits);
    const float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
    // Powers of two, where the lower neighbour is half as far as the upper one.
    const float p = std::bit_cast<float>(static_cast<uint32_t>(bits) & 0xFF800000u);
    for (float v : {f, p}) {
      if (std::isnan(v)) continue;
      SCOPED_TRACE(v);
      expectSameWrite(v);
      char text[64];
      auto end = std::to_chars(text, text + sizeof text, v).ptr;
      expectSameRead<float>(std::string(text, end));
    }
    if (std::isnan(d)) continue;
    SCOPED_TRACE(d);
    expectSameWrite(d);
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, d, std::chars_format::scientific, 20).ptr;
    expectSameRead<double>(std::string(text, end));
    expectSameRead<float>(std::string(text, end));
  }
}

}  // namespace
}  // namespace nocturo
