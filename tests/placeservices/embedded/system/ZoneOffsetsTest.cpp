#include <gtest/gtest.h>

#include "placeservices/embedded/ZoneOffsets.hpp"

namespace nocturo {
namespace {

constexpr int64_t kJanuary15 = 1768478400;  // 2026-01-15 12:00 UTC
constexpr int64_t kJuly15 = 1784116800;     // 2026-07-15 12:00 UTC

TEST(ZoneOffsets, StandardAndDaylightPartsAtTheMoment) {
  struct Case {
    std::string zone;
    int64_t at;
    int raw, dst;
    std::string abbreviation;
  };
  const Case cases[] = {
      {"America/New_York", kJanuary15, -18000, 0, "EST"},
      {"America/New_York", kJuly15, -18000, 3600, "EDT"},
      {"Asia/Kolkata", kJanuary15, 19800, 0, "IST"},
      {"Asia/Kolkata", kJuly15, 19800, 0, "IST"},
      {"Asia/Kathmandu", kJuly15, 20700, 0, "+0545"},
      {"Australia/Adelaide", kJanuary15, 34200, 3600, "ACDT"},
      {"Australia/Adelaide", kJuly15, 34200, 0, "ACST"},
      {"America/St_Johns", kJanuary15, -12600, 0, "NST"},
      {"America/St_Johns", kJuly15, -12600, 3600, "NDT"},
      {"Australia/Lord_Howe", kJanuary15, 37800, 1800, "+11"},
      // The zoneinfo flags Irish winter time as the daylight period; the service does not.
      {"Europe/Dublin", kJanuary15, 0, 0, "GMT"},
      {"Europe/Dublin", kJuly15, 0, 3600, "IST"},
      {"Europe/London", kJuly15, 0, 3600, "BST"},
      {"Asia/Tokyo", kJanuary15, 32400, 0, "JST"},
      {"Etc/GMT+10", kJanuary15, -36000, 0, "-10"},
      // Samoa left daylight saving in 2021: a standard offset now, with no saving.
      {"Pacific/Apia", kJanuary15, 46800, 0, "+13"},
      // Moments just either side of New York's change on 2026-03-08 at 07:00 UTC.
      {"America/New_York", 1772953199, -18000, 0, "EST"},
      {"America/New_York", 1772953200, -18000, 3600, "EDT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone + " at " + std::to_string(c.at));
    const auto offsets = zoneOffsetsAt(c.zone, c.at);
    ASSERT_TRUE(offsets);
    EXPECT_EQ(offsets->rawOffset, c.raw);
    EXPECT_EQ(offsets->dstOffset, c.dst);
    EXPECT_EQ(offsets->abbreviation, c.abbreviation);
  }
}

TEST(ZoneOffsets, UnknownZonesGiveNothing) {
  EXPECT_FALSE(zoneOffsetsAt("Atlantis/Capital", kJanuary15));
  EXPECT_FALSE(zoneOffsetsAt("", kJanuary15));
}

}  // namespace
}  // namespace nocturo
