#include <gtest/gtest.h>

#include "placeservices/embedded/ZoneOffsetFields.hpp"

namespace nocturo {
namespace {

// formatToParts of an en-US formatter (hourCycle h23, era short, timeZoneName short), as lines.
std::string parts(const char* era, int year, int month, int day, int hour, int minute, int second, const char* name) {
  return std::string("month=") + std::to_string(month) + "\nliteral=/\nday=" + std::to_string(day) +
         "\nliteral=/\nyear=" + std::to_string(year) + "\nliteral= \nera=" + era + "\nliteral=, \nhour=" +
         std::to_string(hour) + "\nliteral=:\nminute=" + std::to_string(minute) + "\nliteral=:\nsecond=" +
         std::to_string(second) + "\nliteral= \ntimeZoneName=" + name;
}

TEST(ZoneOffsetFields, OffsetOfTheLocalTimeShown) {
  struct Case {
    const char* what;
    std::string parts;
    int64_t at;
    int offset;
    std::string abbreviation;
  };
  const Case cases[] = {
      {"New York, a second before spring forward", parts("AD", 2026, 3, 8, 1, 59, 59, "EST"), 1772953199, -18000, "EST"},
      {"New York, at spring forward", parts("AD", 2026, 3, 8, 3, 0, 0, "EDT"), 1772953200, -14400, "EDT"},
      {"New York, a second before falling back", parts("AD", 2026, 11, 1, 1, 59, 59, "EDT"), 1793512799, -14400, "EDT"},
      {"New York, the repeated hour", parts("AD", 2026, 11, 1, 1, 0, 0, "EST"), 1793512800, -18000, "EST"},
      {"New York, local date still last year", parts("AD", 2025, 12, 31, 22, 0, 0, "EST"), 1767236400, -18000, "EST"},
      {"Lord Howe, half an hour of saving", parts("AD", 2026, 4, 5, 1, 59, 59, "GMT+11"), 1775314799, 39600, "+11"},
      {"Lord Howe, after it", parts("AD", 2026, 4, 5, 1, 30, 0, "GMT+10:30"), 1775314800, 37800, "+1030"},
      {"Kathmandu", parts("AD", 2026, 1, 15, 17, 45, 0, "GMT+5:45"), 1768478400, 20700, "+0545"},
      {"Kiritimati, a day ahead", parts("AD", 2026, 1, 16, 2, 0, 0, "GMT+14"), 1768478400, 50400, "+14"},
      {"Pago Pago", parts("AD", 2026, 1, 15, 1, 0, 0, "GMT-11"), 1768478400, -39600, "-11"},
      {"St John's", parts("AD", 2026, 1, 15, 8, 30, 0, "GMT-3:30"), 1768478400, -12600, "-0330"},
      {"Tokyo, midnight printed as 24", parts("AD", 2026, 1, 15, 24, 0, 0, "GMT+9"), 1768402800, 32400, "+09"},
      {"UTC", parts("AD", 2026, 1, 15, 12, 0, 0, "UTC"), 1768478400, 0, "UTC"},
      {"New York's mean time of 1800", parts("AD", 1799, 12, 31, 19, 3, 58, "GMT-4:56:02"), -5364662400, -17762,
       "GMT-4:56:02"},
      {"1 BC is year 0", parts("BC", 1, 1, 1, 0, 0, 0, "UTC"), -62167219200, 0, "UTC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto offset = offsetFromFormattedParts(c.parts, c.at);
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->seconds, c.offset);
    EXPECT_EQ(offset->abbreviation, c.abbreviation);
  }
}

TEST(ZoneOffsetFields, PartsThatShowNoTimeGiveNone) {
  const std::pair<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"no hour", "month=1\nday=15\nyear=2026\nminute=0\nsecond=0"},
      {"month 13", parts("AD", 2026, 13, 1, 0, 0, 0, "UTC")},
      {"hour 25", parts("AD", 2026, 1, 1, 25, 0, 0, "UTC")},
      {"a number that is not one", "month=1\nday=15\nyear=2026\nhour=x\nminute=0\nsecond=0"},
      {"two days away", parts("AD", 2026, 1, 17, 12, 0, 0, "UTC")},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(offsetFromFormattedParts(text, 1768478400));
  }
}

TEST(ZoneOffsetFields, StandardOffsetIsTheOneOnBothSides) {
  struct Case {
    const char* what;
    int now;
    std::vector<int> before, after;
    int standard;
  };
  const Case cases[] = {
      {"New York in summer", -14400, {-14400, -18000}, {-14400, -18000}, -18000},
      {"New York in winter", -18000, {-18000, -14400}, {-14400, -18000}, -18000},
      {"Tokyo", 32400, {32400}, {32400}, 32400},
      {"Dublin in winter, which the service calls standard", 0, {0, 3600}, {3600, 0}, 0},
      {"Morocco outside Ramadan", 3600, {3600, 0}, {3600, 0}, 0},
      {"a standard offset raised for good", 14400, {10800, 14400}, {14400}, 14400},
      {"a standard offset lowered for good", 10800, {14400}, {10800}, 10800},
      {"a saving that ends for good", 3600, {0, 3600}, {3600}, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(standardOffsetAmong(c.now, c.before, c.after), c.standard);
  }
}

}  // namespace
}  // namespace nocturo
