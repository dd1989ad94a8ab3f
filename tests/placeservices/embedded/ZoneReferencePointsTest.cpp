#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "placeservices/TimeZoonAPI_Res.hpp"
#include "placeservices/embedded/EmbeddedPlaceService.hpp"
#include "placeservices/embedded/ZoneOffsets.hpp"
#include "placeservices/embedded/ZoneReferencePoints.hpp"
#include "support/LogCapture.hpp"

namespace nocturo {
namespace {

using nlohmann::json;

TEST(ZoneReferencePoints, TheTablesCoordinatesAreRead) {
  const std::string table =
      "# tzdb timezone descriptions\n"
      "AD\t+4230+00131\tEurope/Andorra\n"
      "AQ\t-720041+0023206\tAntarctica/Troll\tTroll\n"
      "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
      "XX\t+9530+00131\tBad/Latitude\n"
      "XX\t+4230\tBad/NoLongitude\n"
      "XX\t+42x0+00131\tBad/Digits\n"
      "no tabs at all\n";
  const std::vector<ZoneReferencePoint> points = parseZoneTable(table);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].zone, "Europe/Andorra");
  EXPECT_NEAR(points[0].latitude, 42.5, 1e-9);
  EXPECT_NEAR(points[0].longitude, 1 + 31 / 60.0, 1e-9);
  EXPECT_NEAR(points[1].latitude, -(72 + 0 / 60.0 + 41 / 3600.0), 1e-9);
  EXPECT_NEAR(points[1].longitude, 2 + 32 / 60.0 + 6 / 3600.0, 1e-9);
  EXPECT_NEAR(points[2].longitude, -(74 + 0 / 60.0 + 23 / 3600.0), 1e-9);
  EXPECT_FALSE(systemZoneReferencePoints().empty()) << "tzdata's zone1970.tab";
}

class RemotePlacesTest : public ::testing::Test {
 protected:
  json zone(double lat, double lon, int64_t unixSeconds) {
    const auto a = service.answer("/maps/api/timezone/json?location=" + std::to_string(lat) + "," +
                                  std::to_string(lon) + "&timestamp=" + std::to_string(unixSeconds));
    return json::parse(a.body);
  }
  EmbeddedPlaceService service;
};

// Far from every town of the gazetteer, each place gets its own zone, at both seasons, with
// the offsets the system zone database gives that zone.
TEST_F(RemotePlacesTest, EachGetsItsOwnZoneAtTwoDates) {
  struct Case {
    const char* place;
    double lat, lon;
    const char* zone;
  };
  const Case cases[] = {
      {"Chatham Islands", -43.955, -176.56, "Pacific/Chatham"},
      {"Lord Howe Island", -31.55, 159.08, "Australia/Lord_Howe"},
      {"Kiritimati", 1.87, -157.4, "Pacific/Kiritimati"},
      {"Easter Island", -27.12, -109.35, "Pacific/Easter"},
      {"McMurdo Station", -77.85, 166.67, "Antarctica/McMurdo"},
      {"Eucla", -31.68, 128.88, "Australia/Eucla"},
  };
  for (int64_t when : {int64_t{1768478400} /* 2026-01-15 12:00 UTC */, int64_t{1784116800} /* 2026-07-15 */}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.place) + " at " + std::to_string(when));
      const json answer = zone(c.lat, c.lon, when);
      const auto expected = zoneOffsetsAt(c.zone, when);
      ASSERT_TRUE(expected);
      EXPECT_EQ(answer["status"], "OK");
      EXPECT_EQ(answer["timeZoneId"], c.zone);
      EXPECT_EQ(answer["rawOffset"].get<int>() + answer["dstOffset"].get<int>(), expected->rawOffset + expected->dstOffset);
      EXPECT_EQ(answer["zoneConfidence"], "near");
    }
  }
}

TEST_F(RemotePlacesTest, FarFromEveryTownAndPointTheZoneIsSaidToBeAGuess) {
  testing::LogCapture log;
  const json sea = zone(45, -35, 1784116800);
  EXPECT_EQ(sea["status"], "OK");
  EXPECT_EQ(sea["timeZoneId"], "Etc/GMT+2");
  EXPECT_EQ(sea["zoneConfidence"], "guess");
  EXPECT_TRUE(log.contains("timezone: 45,-35 is 1000 km from the nearest town or zone point; Etc/GMT+2 is a guess"));
  // The app's record of the answer carries the word, as it reads the answer.
  const auto record = readJsonRecord<TimeZoonAPI_Res>(sea.dump());
  ASSERT_TRUE(record.ok());
  EXPECT_EQ(record->zoneConfidence, "guess");
  log.lines.clear();
  EXPECT_EQ(zone(35.6813, 139.7663, 1784116800)["zoneConfidence"], "near");
  EXPECT_FALSE(log.contains("is a guess"));
}

}  // namespace
}  // namespace nocturo
