#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/SettingText.hpp"

namespace nocturo {
namespace {

uint32_t bitsOf(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

float floatWithBits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

TEST(SettingText, FloatsComeBackToTheBit) {
  const float cases[] = {35.681297f, -0.0f, 0.25000685f, std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity(),
                         floatWithBits(0x7fc00123)};  // a NaN with a payload
  for (float f : cases) {
    SCOPED_TRACE(bitsOf(f));
    const std::string text = encodeSettingValue(f);
    auto back = decodeSettingValue(text);
    ASSERT_TRUE(back) << text;
    ASSERT_TRUE(std::holds_alternative<float>(*back)) << text;
    EXPECT_EQ(bitsOf(std::get<float>(*back)), bitsOf(f)) << text;
  }
}

TEST(SettingText, IntsAndTextsKeepTheirType) {
  const SettingValue cases[] = {0, -3, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                std::string(""), std::string("Chiyoda /Tokyo /JP"), std::string("f:0000ffff"),
                                std::string("Tromsø, Norge\n東京 i:1")};
  for (const SettingValue& value : cases) {
    const std::string text = encodeSettingValue(value);
    SCOPED_TRACE(text);
    auto back = decodeSettingValue(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, value);
  }
}

TEST(SettingText, TextNoEncoderWroteIsRefused) {
  const char* cases[] = {"", "f", "f:", "f:123", "f:1234567g", "f:123456789", "f:-1234567", "i:", "i:12x",
                         "i:99999999999", "x:1", "35.5", "i 3"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeSettingValue(text));
  }
}

TEST(SettingText, KeysOfTheAppAreToldFromOthers) {
  EXPECT_EQ(prefixedSettingKey("fav_lat"), "nocturo:fav_lat");
  EXPECT_EQ(unprefixedSettingKey("nocturo:fav_lat"), std::optional<std::string>("fav_lat"));
  EXPECT_EQ(unprefixedSettingKey("nocturo:"), std::optional<std::string>(""));
  EXPECT_FALSE(unprefixedSettingKey("other:fav_lat"));
  EXPECT_FALSE(unprefixedSettingKey("nocturo"));
}

}  // namespace
}  // namespace nocturo
