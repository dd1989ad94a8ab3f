// Answers no real service sends: each ends in the lookup's failure path or a trimmed entry.
#include <gtest/gtest.h>

#include "settings/SettingsKeys.hpp"
#include "placeservices/CannedAnswers.hpp"
#include "placeservices/PlaceText.hpp"

namespace nocturo {
namespace {

using namespace testing;

class HostileAnswerTest : public KeyedServiceFixture {};

TEST_F(HostileAnswerTest, WrongTypesAndHugeBodiesEndAtTheReadingStep) {
  std::string huge = answer({cityResult("Huge")});
  huge.insert(huge.size() - 1, ",\"padding\":\"" + std::string(8u << 20, 'p') + "\"");
  const std::string bodies[] = {
      R"({"results":"Tokyo","status":"OK"})",
      R"({"results":[],"status":{"code":"OK"}})",
      R"({"results":[{"address_components":{"long_name":"x"}}],"status":"OK"})",
      R"({"results":[{"address_components":[{"long_name":"x","types":"locality"}]}],"status":"OK"})",
      R"({"results":[{"geometry":{"location":{"lat":{},"lng":[]}}}],"status":"OK"})",
      R"(["OK"])",
      std::string(100, '[') + std::string(100, ']'),
      huge,
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.substr(0, 80));
    server.body(kGeocode, body);
    settings().setString(keys::gps_address, "previous");
    ASSERT_TRUE(run(usr->GetAddressFromGPS(35, 139)));
    EXPECT_EQ(settings().getInt(keys::address_state, 0), -1);
    EXPECT_EQ(settings().getString(keys::gps_address, ""), "previous");
    ASSERT_TRUE(run(usr->getCoord("x")));
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(ui->toastText(), "Getting CityName...");  // left up, as for any unreadable body
  }
  for (const std::string& line : log.lines) EXPECT_LT(line.size(), 4000u);
}

TEST_F(HostileAnswerTest, TimeZoneAnswersOutOfTypeOrRangeStoreNothing) {
  const std::string bodies[] = {
      R"({"dstOffset":"3600","rawOffset":0,"status":"OK"})",
      R"({"dstOffset":0.5,"rawOffset":0,"status":"OK"})",
      R"({"dstOffset":0,"rawOffset":4294967296,"status":"OK"})",
      R"({"dstOffset":2147483647,"rawOffset":2147483647,"status":"OK"})",
      R"({"dstOffset":0,"rawOffset":-90000,"status":"OK"})",
      R"({"status":["OK"]})",
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    server.body(kTimeZone, body);
    settings().setFloat(keys::zisa_sec, 1234);
    ASSERT_TRUE(run(usr->getTimeZoon(35, 139)));
    EXPECT_EQ(settings().getFloat(keys::zisa_sec, 0), 1234);
  }
}

TEST_F(HostileAnswerTest, HundredResultsGiveThreeEntries) {
  std::vector<std::string> many;
  for (int i = 0; i < 100; ++i) many.push_back(cityResult("City" + std::to_string(i % 7)));
  server.body(kGeocode, answer(many));
  ASSERT_TRUE(run(usr->getCoord("City")));
  EXPECT_EQ(addresses(), (std::vector<std::string>{"City0 /Japan", "City1 /Japan", "City2 /Japan"}));
}

TEST_F(HostileAnswerTest, ResultsWithoutAPositionAddNoEntry) {
  const std::string noGeometry =
      R"({"address_components":[)" + component("Nowhere", "Nowhere", "locality") + R"(],"formatted_address":"x"})";
  const std::string textPosition = cityResult("Texty", "\"north\"", "\"east\"");
  server.body(kGeocode, answer({noGeometry, cityResult("Nowhere", "95", "10"), textPosition,
                                cityResult("Nowhere", "12.5", "-7.25")}));
  ASSERT_TRUE(run(usr->getCoord("Nowhere")));
  ASSERT_EQ(addresses(), std::vector<std::string>{"Nowhere /Japan"});
  EXPECT_EQ(entries()[0].lat, 12.5f);
  EXPECT_EQ(entries()[0].lon, -7.25f);

  server.body(kGeocode, answer({noGeometry, textPosition}));
  ASSERT_TRUE(run(usr->getCoord("Nowhere")));
  EXPECT_EQ(addresses(), std::vector<std::string>{"-"});  // "No City Found", not an empty list
}

TEST_F(HostileAnswerTest, LongAndControlCharacterNamesAreTrimmed) {
  const std::string longName(10'000, 'n');
  server.body(kGeocode, answer({cityResult(longName, "1", "2"), cityResult("Bell\\u0007\\u001b[2JTown\\n", "3", "4"),
                                cityResult("Zu\\u0000rich", "5", "6")}));
  ASSERT_TRUE(run(usr->getCoord("x")));
  ASSERT_EQ(entries().size(), 3u);
  EXPECT_EQ(entries()[0].address.size(), kMaxPlaceLabelBytes);
  EXPECT_TRUE(entries()[0].address.starts_with("nnnn"));
  EXPECT_EQ(entries()[1].address, "Bell[2JTown /Japan");
  EXPECT_EQ(entries()[2].address, "Zurich /Japan");

  server.body(kGeocode, answer({cityResult(longName)}));
  ASSERT_TRUE(run(usr->GetAddressFromGPS(1, 2)));
  EXPECT_EQ(settings().getString(keys::gps_address, "").size(), kMaxPlaceLabelBytes);
  for (const std::string& line : log.lines) {
    for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line.substr(0, 60);
  }
}

}  // namespace
}  // namespace nocturo
