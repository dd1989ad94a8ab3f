#include <gtest/gtest.h>

#include "core/Format.hpp"

namespace nocturo {
namespace {

TEST(Format, FloatsHaveAtMostSevenSignificantDigits) {
  const std::pair<float, const char*> cases[] = {
      {35.681297f, "35.6813"}, {139.76625f, "139.7663"}, {0.5f, "0.5"},     {32400.0f, "32400"},
      {-5.44f, "-5.44"},       {0.0f, "0"},              {-0.0f, "0"},      {1.5e-7f, "1.5E-07"},
      {12345678.0f, "1.234568E+07"}, {184.88f, "184.88"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(formatFloat(value), text);
  }
}

TEST(Format, D2PadsToTwoDigits) {
  EXPECT_EQ(formatD2(5), "05");
  EXPECT_EQ(formatD2(0), "00");
  EXPECT_EQ(formatD2(45), "45");
  EXPECT_EQ(formatD2(123), "123");
}

TEST(Format, DatePatterns) {
  DateTime t = DateTime::utc(2025, 3, 7, 5, 9, 4);
  EXPECT_EQ(formatDateTime(t, "yyyy/MM/dd HH:mm:ss"), "2025/03/07 05:09:04");
  EXPECT_EQ(formatDateTime(t, "yyyyMd_HHmmss"), "202537_050904");
  EXPECT_EQ(formatDateTime(t, "M/d\nHH:mm"), "3/7\n05:09");
  EXPECT_EQ(formatDateTime(t, "yyyy/M/d H:mm"), "2025/3/7 5:09");
  EXPECT_EQ(formatIso8601(DateTime::utc(2025, 12, 31, 23, 59, 59)), "2025-12-31T23:59:59Z");
}

}  // namespace
}  // namespace nocturo
