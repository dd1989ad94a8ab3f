#include <gtest/gtest.h>

#include "placeservices/embedded/ZoneOffsets.hpp"

namespace nocturo {
namespace {

constexpr int64_t kJanuary15 = 1768478400;  // 2026-01-15 12:00 UTC
constexpr int64_t kJuly15 = 1784116800;     // 2026-07-15 12:00 UTC

// The offsets of the browser's Intl (node's ICU here), split as the zoneinfo splits them.
TEST(ZoneOffsetsIntl, StandardAndDaylightPartsAtTheMoment) {
  struct Case {
    std::string zone;
    int64_t at;
    int raw, dst;
  };
  const Case cases[] = {
      {"America/New_York", kJanuary15, -18000, 0},
      {"America/New_York", kJuly15, -18000, 3600},
      {"Asia/Kathmandu", kJuly15, 20700, 0},
      {"Australia/Adelaide", kJanuary15, 34200, 3600},
      {"Australia/Lord_Howe", kJanuary15, 37800, 1800},
      {"America/St_Johns", kJuly15, -12600, 3600},
      {"Europe/Dublin", kJanuary15, 0, 0},
      {"Europe/Dublin", kJuly15, 0, 3600},
      {"Asia/Tokyo", kJanuary15, 32400, 0},
      {"Etc/GMT+10", kJanuary15, -36000, 0},
      {"Pacific/Apia", kJanuary15, 46800, 0},
      // Either side of New York's change on 2026-03-08 at 07:00 UTC.
      {"America/New_York", 1772953199, -18000, 0},
      {"America/New_York", 1772953200, -18000, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone + " at " + std::to_string(c.at));
    const auto offsets = zoneOffsetsAt(c.zone, c.at);
    ASSERT_TRUE(offsets);
    EXPECT_EQ(offsets->rawOffset, c.raw);
    EXPECT_EQ(offsets->dstOffset, c.dst);
    EXPECT_EQ(zoneTotalOffsetAt(c.zone, c.at), c.raw + c.dst);
  }
  EXPECT_EQ(zoneOffsetsAt("America/New_York", kJanuary15)->abbreviation, "EST");
  EXPECT_EQ(zoneOffsetsAt("Asia/Kathmandu", kJanuary15)->abbreviation, "+0545");
}

TEST(ZoneOffsetsIntl, AnUnknownZoneHasNone) {
  EXPECT_FALSE(zoneOffsetsAt("Mars/Olympus_Mons", kJanuary15));
  EXPECT_FALSE(zoneTotalOffsetAt("", kJanuary15));
}

}  // namespace
}  // namespace nocturo
