#include <gtest/gtest.h>

#include "settings/SettingsKeys.hpp"
#include "placeservices/PlaceTime.hpp"
#include "platform/StoredSettings.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

TEST(PlaceTime, TheZoneGivesTheOffsetOfEachMoment) {
  struct Case {
    const char* zone;
    DateTime utc;
    std::optional<int> offset;
  };
  const Case cases[] = {
      {"America/New_York", DateTime::utc(2027, 3, 14, 6, 59, 59), -18000},
      {"America/New_York", DateTime::utc(2027, 3, 14, 7), -14400},
      {"Australia/Sydney", DateTime::utc(2027, 1, 15), 39600},
      {"Australia/Sydney", DateTime::utc(2027, 7, 15), 36000},
      {"Europe/Dublin", DateTime::utc(2027, 1, 15), 0},  // winter is the zoneinfo's saved period
      {"Europe/Dublin", DateTime::utc(2027, 7, 15), 3600},
      {"Asia/Kathmandu", DateTime::utc(2027, 7, 15), 20700},
      {"Mars/Olympus_Mons", DateTime::utc(2027, 7, 15), std::nullopt},
      {"", DateTime::utc(2027, 7, 15), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.zone << " " << ::testing::PrintToString(c.utc));
    EXPECT_EQ(zoneOffsetAt(c.zone, c.utc), c.offset);
  }
}

TEST(PlaceTime, WithoutAZoneTheOffsetIsFixed) {
  StoredSettings s;
  s.setFloat(keys::zisa_sec, -18000);
  for (const DateTime& t : {DateTime::utc(2027, 1, 15), DateTime::utc(2027, 7, 15)})
    EXPECT_EQ(localOffsetAt(s, t), -18000);
  s.setString(keys::c_zone, "Not/A_Zone");
  EXPECT_EQ(localOffsetAt(s, DateTime::utc(2027, 7, 15)), -18000) << "a zone the database does not know";
  s.setString(keys::c_zone, "America/New_York");
  EXPECT_EQ(localOffsetAt(s, DateTime::utc(2027, 7, 15)), -14400);
  EXPECT_EQ(localTimeAt(s, DateTime::utc(2027, 7, 15, 12)), DateTime::utc(2027, 7, 15, 8));
}

TEST(PlaceTime, TheMomentOfALocalTime) {
  StoredSettings s;
  s.setString(keys::c_zone, "America/New_York");
  struct Case {
    const char* name;
    DateTime local, utc;
  };
  const Case cases[] = {
      {"winter", DateTime::utc(2027, 1, 15, 7), DateTime::utc(2027, 1, 15, 12)},
      {"summer", DateTime::utc(2027, 7, 15, 7), DateTime::utc(2027, 7, 15, 11)},
      {"just before the clocks go forward", DateTime::utc(2027, 3, 14, 1, 59), DateTime::utc(2027, 3, 14, 6, 59)},
      {"just after", DateTime::utc(2027, 3, 14, 3, 0), DateTime::utc(2027, 3, 14, 7, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utcOfLocalTime(s, c.local), c.utc);
    EXPECT_EQ(localTimeAt(s, c.utc), c.local);
  }
  // A clock time the change skips lands on one of the moments around it.
  const DateTime skipped = utcOfLocalTime(s, DateTime::utc(2027, 3, 14, 2, 30));
  EXPECT_GE(skipped, DateTime::utc(2027, 3, 14, 6, 30));
  EXPECT_LE(skipped, DateTime::utc(2027, 3, 14, 7, 30));
}

}  // namespace
}  // namespace nocturo
