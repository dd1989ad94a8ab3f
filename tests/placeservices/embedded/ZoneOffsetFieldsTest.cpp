#include <date/date.h>
#include <date/tz.h>
#include <gtest/gtest.h>

#include "placeservices/embedded/ZoneOffsetFields.hpp"
#include "placeservices/embedded/ZoneOffsets.hpp"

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

// Around every change of these zones from 2000 to 2030, the fields of the local time the
// zoneinfo gives read back as its offset.
TEST(ZoneOffsetFields, ReadBackTheZoneinfosOffsetsAroundEachChange) {
  using namespace std::chrono;
  size_t changes = 0;
  for (const char* name : {"America/New_York", "Europe/Dublin", "Australia/Lord_Howe", "Africa/Casablanca",
                           "Pacific/Apia", "Asia/Kathmandu", "America/Santiago", "Pacific/Chatham", "Antarctica/Troll"}) {
    const date::time_zone* zone = date::locate_zone(name);
    for (date::sys_seconds at = date::sys_days{date::year{2000} / 1 / 1};
         at < date::sys_days{date::year{2030} / 1 / 1};) {
      const date::sys_info info = zone->get_info(at);
      for (const date::sys_seconds moment : {info.begin, info.begin + seconds{1}, info.end - seconds{1}}) {
        if (moment < date::sys_days{date::year{1900} / 1 / 1}) continue;  // a zone's first period has no start
        const date::sys_info here = zone->get_info(moment);
        const date::local_seconds local{moment.time_since_epoch() + here.offset};
        const date::year_month_day ymd{floor<date::days>(local)};
        const date::hh_mm_ss<seconds> time{local - floor<date::days>(local)};
        const std::string text = parts("AD", static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                                       static_cast<int>(unsigned(ymd.day())), static_cast<int>(time.hours().count()),
                                       static_cast<int>(time.minutes().count()),
                                       static_cast<int>(time.seconds().count()), "GMT");
        SCOPED_TRACE(std::string(name) + " " + date::format("%F %T", moment));
        const auto read = offsetFromFormattedParts(text, moment.time_since_epoch().count());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->seconds, here.offset.count());
      }
      ++changes;
      at = info.end;
    }
  }
  EXPECT_GT(changes, 200u);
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

// The browser's way of splitting an offset (weekly samples a year either side) gives the
// zoneinfo's split for zones that keep their rules through the years sampled.
TEST(ZoneOffsetFields, WeeklySamplesSplitOffsetsAsTheZoneinfoDoes) {
  constexpr int64_t kWeek = 7 * 86400;
  for (const char* zone : {"America/New_York", "Europe/Dublin", "Europe/London", "Australia/Adelaide",
                           "Australia/Lord_Howe", "Africa/Casablanca", "Asia/Tokyo", "America/St_Johns",
                           "Pacific/Chatham", "America/Santiago", "Antarctica/Troll"}) {
    for (int64_t at = 1704067200; at < 1893456000; at += 86400 * 5 + 3601) {  // 2024 to 2030
      const auto native = zoneOffsetsAt(zone, at);
      ASSERT_TRUE(native);
      std::vector<int> before, after;
      for (int week = 1; week <= 53; ++week) {
        before.push_back(*zoneTotalOffsetAt(zone, at - week * kWeek));
        after.push_back(*zoneTotalOffsetAt(zone, at + week * kWeek));
      }
      const int total = native->rawOffset + native->dstOffset;
      ASSERT_EQ(*zoneTotalOffsetAt(zone, at), total);
      ASSERT_EQ(standardOffsetAmong(total, before, after), native->rawOffset) << zone << " at " << at;
    }
  }
}

}  // namespace
}  // namespace nocturo
