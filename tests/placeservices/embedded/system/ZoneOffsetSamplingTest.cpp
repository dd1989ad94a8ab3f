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

// Around every change of these zones from 2000 to 2030, the fields of the local time the
// zoneinfo gives read back as its offset.
TEST(ZoneOffsetSampling, ReadBackTheZoneinfosOffsetsAroundEachChange) {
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

// The browser's way of splitting an offset (weekly samples a year either side) gives the
// zoneinfo's split for zones that keep their rules through the years sampled.
TEST(ZoneOffsetSampling, WeeklySamplesSplitOffsetsAsTheZoneinfoDoes) {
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
