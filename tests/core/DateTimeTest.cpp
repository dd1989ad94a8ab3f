#include <gtest/gtest.h>

#include "core/DateTime.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

struct CalendarCase {
  int year, month, day;
  int dayOfYear;
};

TEST(DateTime, CalendarFieldsRoundTrip) {
  const CalendarCase cases[] = {{1, 1, 1, 1},        {2000, 2, 29, 60}, {2024, 12, 31, 366},
                                {2025, 12, 31, 365}, {2100, 3, 1, 60},  {9999, 12, 31, 365}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
    DateTime t = DateTime::utc(c.year, c.month, c.day, 23, 59, 58, 999);
    EXPECT_EQ(t.year(), c.year);
    EXPECT_EQ(t.month(), c.month);
    EXPECT_EQ(t.day(), c.day);
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.minute(), 59);
    EXPECT_EQ(t.second(), 58);
    EXPECT_EQ(t.millisecond(), 999);
    EXPECT_EQ(t.dayOfYear(), c.dayOfYear);
  }
}

TEST(DateTime, TicksCountFromYearOne) {
  EXPECT_EQ(DateTime::utc(1, 1, 1).ticks(), 0);
  // 1970-01-01, the Unix epoch, is 621355968000000000 ticks.
  EXPECT_EQ(DateTime::utc(1970, 1, 1).ticks(), 621'355'968'000'000'000LL);
}

TEST(DateTime, InvalidFieldsAreRefused) {
  EXPECT_FALSE(DateTime::make(2025, 2, 29));
  EXPECT_FALSE(DateTime::make(2100, 2, 29));
  EXPECT_TRUE(DateTime::make(2000, 2, 29));
  EXPECT_FALSE(DateTime::make(2025, 13, 1));
  EXPECT_FALSE(DateTime::make(2025, 1, 1, 24));
}

TEST(DateTime, AddingHoursResolvesToTheMillisecond) {
  DateTime base = DateTime::utc(2025, 3, 7, 12, 0);
  // One minute in single precision, widened: 60000.0031 ms rounds to 60000.
  EXPECT_EQ((base.addHours(static_cast<double>(0.016666668f)) - base).ticks, 60'000 * TimeSpan::ticksPerMillisecond);
  // The accumulated offset of the last of 1441 samples: 0.7 s short of a day.
  float a = 0;
  for (int i = 0; i < 1440; ++i) a += 0.016666668f;
  EXPECT_FLOAT_EQ(a, 23.999805f);
  // 23.999805450439453 h is 86,399,299.62 ms: 86,399,300 ms, 0.7 s short of a day.
  const int64_t expectedMs = 86'399'300;
  EXPECT_EQ((base.addHours(a) - base).ticks, expectedMs * TimeSpan::ticksPerMillisecond);
  EXPECT_EQ((base.addHours(-static_cast<double>(a)) - base).ticks, -expectedMs * TimeSpan::ticksPerMillisecond);
  // Halves round away from zero.
  EXPECT_EQ((base.addSeconds(0.0005) - base).ticks, TimeSpan::ticksPerMillisecond);
  EXPECT_EQ((base.addSeconds(-0.0005) - base).ticks, -TimeSpan::ticksPerMillisecond);
  EXPECT_EQ((base.addSeconds(0.0004) - base).ticks, 0);
}

TEST(DateTime, AdditionsCrossYearEndsAndLeapDays) {
  struct Case {
    DateTime start;
    double hours;
    DateTime expected;
  };
  const Case cases[] = {
      {DateTime::utc(2024, 12, 31, 23, 0), 2, DateTime::utc(2025, 1, 1, 1, 0)},
      {DateTime::utc(2025, 1, 1, 1, 0), -2, DateTime::utc(2024, 12, 31, 23, 0)},
      {DateTime::utc(2024, 2, 28, 23, 0), 2, DateTime::utc(2024, 2, 29, 1, 0)},
      {DateTime::utc(2025, 2, 28, 23, 0), 2, DateTime::utc(2025, 3, 1, 1, 0)},
      {DateTime::utc(2025, 1, 1), 7.382647 * 24, DateTime::utc(2025, 1, 8, 9, 11, 0, 701)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    EXPECT_EQ(c.start.addHours(c.hours), c.expected);
  }
  EXPECT_EQ(DateTime::utc(2025, 1, 1).addDays(7.382647), DateTime::utc(2025, 1, 8, 9, 11, 0, 701));
}

TEST(DateTime, DifferencesInMinutesAndTickEquality) {
  DateTime a = DateTime::utc(2025, 3, 7, 5, 9);
  DateTime b = DateTime::utc(2025, 3, 7, 17, 45);
  EXPECT_DOUBLE_EQ((b - a).totalMinutes(), 756.0);
  EXPECT_DOUBLE_EQ((a - b).totalMinutes(), -756.0);
  EXPECT_NE(a, a.addTicks(1));
  EXPECT_EQ(a, DateTime::fromTicks(a.ticks(), DateTimeKind::Local));
}

TEST(DateTime, DateDropsTheTimeOfDay) {
  EXPECT_EQ(DateTime::utc(2025, 3, 7, 12, 0, 40).date(), DateTime::utc(2025, 3, 7));
}

TEST(DateTime, ParsesIso8601) {
  EXPECT_EQ(DateTime::parseIso8601("2025-10-07T01:00:00Z"), DateTime::utc(2025, 10, 7, 1));
  EXPECT_EQ(DateTime::parseIso8601("2025-10-07T01:02"), DateTime::utc(2025, 10, 7, 1, 2));
  EXPECT_EQ(DateTime::parseIso8601("2025-10-07T01:02:03.25Z"), DateTime::utc(2025, 10, 7, 1, 2, 3, 250));
  for (const char* bad : {"2025-10-07", "2025-13-07T00:00Z", "noon", "2025-10-07T01:00:00+09:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DateTime::parseIso8601(bad));
  }
}

}  // namespace
}  // namespace nocturo
