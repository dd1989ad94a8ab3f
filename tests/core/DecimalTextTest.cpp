#include "core/DecimalText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace nocturo {
namespace {

// The C library form must agree with the standard one to the bit: the WebAssembly build
// reads the coefficient files and writes its JSON with it.

template <class T>
auto bitsOf(T value) {
  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t> bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::string written(double value) {
  char text[64];
  auto [end, ec] = writeShortest(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "error";
}

std::string written(float value) {
  char text[64];
  auto [end, ec] = writeShortest(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "error";
}

// Known answers, which hold on every build, the browser's included.
TEST(DecimalText, WritesKnownShortestTexts) {
  const struct {
    double value;
    const char* text;
  } doubles[] = {{0.0, "0"},       {-0.0, "-0"},           {0.1, "0.1"},         {0.0001, "1e-04"},
                 {100000.0, "1e+05"}, {123456789.0, "123456789"}, {1e21, "1e+21"}, {5e-324, "5e-324"},
                 {2.0 / 3.0, "0.6666666666666666"}, {317696638976.0, "317696638976"}, {1e23, "1e+23"}};
  for (const auto& c : doubles) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(written(c.value), c.text);
  }
  const struct {
    float value;
    const char* text;
  } floats[] = {{0.1f, "0.1"}, {16777216.0f, "16777216"}, {3.4028235e38f, "3.4028235e+38"},
                {1e-45f, "1e-45"}, {2.0f / 3.0f, "0.6666667"}, {274877906944.0f, "274877906944"}};
  for (const auto& c : floats) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(written(c.value), c.text);
  }
}

TEST(DecimalText, ReadsKnownTexts) {
  const struct {
    const char* text;
    size_t length;  // of the prefix read; 0 for none
    bool outOfRange;
    double value;
  } cases[] = {{"1.5", 3, false, 1.5},      {".5e1", 4, false, 5.0},  {"1e", 1, false, 1.0},
               {"-2.5E-3x", 7, false, -0.0025}, {"+1", 0, false, 0},  {" 1", 0, false, 0},
               {"0x1p3", 1, false, 0.0},    {"1e400", 5, true, 0},    {"1e-400", 6, true, 0},
               {"0e-400", 6, false, 0.0},   {"", 0, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const char* first = c.text;
    double value = -7;
    auto [end, ec] = readDecimal(first, first + std::strlen(first), value);
    if (c.length == 0) {
      EXPECT_EQ(ec, std::errc::invalid_argument);
      continue;
    }
    EXPECT_EQ(static_cast<size_t>(end - first), c.length);
    EXPECT_EQ(ec == std::errc::result_out_of_range, c.outOfRange);
    EXPECT_EQ(value, c.outOfRange ? -7 : c.value);
  }
}

#if defined(__cpp_lib_to_chars)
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
  if (a.ec == std::errc() && !std::isnan(standard)) {
    EXPECT_EQ(bitsOf(ours), bitsOf(standard));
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

// Random bits reach subnormals, powers of two (lopsided rounding intervals) and the
// extremes, which a table of chosen values misses.
TEST(DecimalText, AgreesWithTheStandardFormOnRandomBits) {
  std::mt19937_64 random(20261225);
  for (int i = 0; i < 8000; ++i) {
    const uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    const uint32_t low = static_cast<uint32_t>(bits), powerOfTwo = low & 0xFF800000u;
    float f, p;
    std::memcpy(&f, &low, sizeof f);
    std::memcpy(&p, &powerOfTwo, sizeof p);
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
#endif

}  // namespace
}  // namespace nocturo
