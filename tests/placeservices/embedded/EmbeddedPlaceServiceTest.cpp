/*
 * Checks the in-process place service by sending it request paths and reading the JSON answers
 * through the record types. Helpers prepend the path and fixed parameters, check the HTTP status,
 * parse the body and hand back a record, which the tests compare directly or pass on to
 * getShortAddress. Geocoding is covered in both directions, time zones at a given moment, and
 * refusals last.
 */
#include <gtest/gtest.h>

#include "placeservices/GeoAPI_Res.hpp"
#include "placeservices/ShortAddress.hpp"
#include "placeservices/TimeZoonAPI_Res.hpp"
#include "placeservices/embedded/EmbeddedPlaceService.hpp"
#include "platform/Json.hpp"

namespace nocturo {
namespace {

// The prefixes end in & so that a test adds only the parameters it is about.
const std::string kGeo = "/maps/api/geocode/json?language=en&sensor=false&key=&";
const std::string kZone = "/maps/api/timezone/json?language=en&key=&";

class EmbeddedPlaceServiceTest : public ::testing::Test {
 protected:
  // Uses EXPECT because ASSERT needs a function returning void. An unreadable body is reported
  // with its text, and the empty record lets the test carry on.
  GeoAPI_Res geocode(const std::string& query) {
    const InProcessAnswer a = service.answer(kGeo + query);
    EXPECT_EQ(a.status, 200);
    auto record = readJsonRecord<GeoAPI_Res>(a.body);
    EXPECT_TRUE(record) << a.body;
    return record ? *record : GeoAPI_Res{};
  }
  // Keeps the order of the results, so a comparison also checks their ranking.
  std::vector<std::string> shortAddresses(const std::string& query) {
    std::vector<std::string> out;
    for (const GeoAPI_Results& r : geocode(query).results) out.push_back(getShortAddress(r));
    return out;
  }
  TimeZoonAPI_Res zone(const std::string& query) {
    const InProcessAnswer a = service.answer(kZone + query);
    EXPECT_EQ(a.status, 200);
    auto record = readJsonRecord<TimeZoonAPI_Res>(a.body);
    EXPECT_TRUE(record) << a.body;
    return record ? *record : TimeZoonAPI_Res{};
  }

  EmbeddedPlaceService service;
};

TEST_F(EmbeddedPlaceServiceTest, ForwardAnswersReadAsTheServicesRecords) {
  const GeoAPI_Res answer = geocode("address='New+York'");
  EXPECT_EQ(answer.status, "OK");
  ASSERT_EQ(answer.results.size(), 2u);
  const GeoAPI_Results& first = answer.results[0];
  EXPECT_EQ(first.formatted_address, "New York, New York, United States of America");
  // Coordinates arrive as text, so digits and sign are compared exactly.
  EXPECT_EQ(first.geometry.location.lat, "40.71427");
  EXPECT_EQ(first.geometry.location.lng, "-74.00597");
  ASSERT_EQ(first.address_components.size(), 3u);
  EXPECT_EQ(first.address_components[2].short_name, "US");
  EXPECT_EQ(first.address_components[2].types.front(), "country");
  // City and state are both New York, so the region drops out and the country is written in full.
  EXPECT_EQ(getShortAddress(first), "New York /United States of America");
}

TEST_F(EmbeddedPlaceServiceTest, TypedNamesBothWaysAndNoMatch) {
  struct Case {
    std::string query;
    std::vector<std::string> addresses;
  };
  // Quotes around the address are optional, and accents make no difference to what is found. A
  // name without a match and an empty one both give an empty list.
  const Case cases[] = {
      {"address='S%C3%A3o+Paulo'", {"São Paulo /Brazil"}},
      {"address='Sao+Paulo'", {"São Paulo /Brazil"}},
      {"address='Z%C3%BCrich'", {"Zurich /Canton of Zurich /CH", "Lake Zurich /Illinois /US"}},
      {"address='Zurich'", {"Zurich /Canton of Zurich /CH", "Lake Zurich /Illinois /US"}},
      {"address=Zurich", {"Zurich /Canton of Zurich /CH", "Lake Zurich /Illinois /US"}},
      {"address='Tokyo%2C+Japan'", {"Tokyo /Japan", "Nishi-Tokyo-shi /Tokyo /JP"}},
      {"address='Osaka'", {"Osaka /Japan"}},  // the state Ōsaka is the city by another spelling
      {"address='Xyzzyqwv'", {}},
      {"address=''", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(shortAddresses(c.query), c.addresses);
  }
  EXPECT_EQ(geocode("address='Xyzzyqwv'").status, "ZERO_RESULTS");
}

TEST_F(EmbeddedPlaceServiceTest, ReverseGivesTheNearestTownAndNothingAtOpenSea) {
  struct Case {
    std::string latlng;
    std::string status;
    std::vector<std::string> addresses;
  };
  // Far from land the request is valid but finds nothing, while a latitude beyond 90, a missing
  // longitude or text that is no number is refused. Exponent notation such as -1.5E-05 must be
  // readable as a coordinate.
  const Case cases[] = {
      {"35.6813,139.7663", "OK", {"Tokyo /Japan"}},
      {"40.7128,-74.006", "OK", {"New York /United States of America"}},
      {"47.3769,8.5417", "OK", {"Zurich /Canton of Zurich /CH"}},
      {"40,-73", "OK", {"Sayville /New York /US"}},  // 80 km out at sea: the nearest coast town
      {"0,-160", "ZERO_RESULTS", {}},                  // mid-Pacific
      {"45,-35", "ZERO_RESULTS", {}},                  // mid-Atlantic
      {"-1.5E-05,0", "OK", {"Takoradze /Western /GH"}},  // Gulf of Guinea, 600 km out: still a town
      {"91,0", "INVALID_REQUEST", {}},
      {"35.6813", "INVALID_REQUEST", {}},
      {"a,b", "INVALID_REQUEST", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latlng);
    // Refusals also pass the helper's check for HTTP 200: the outcome is carried by the status in
    // the body.
    EXPECT_EQ(geocode("latlng=" + c.latlng).status, c.status);
    EXPECT_EQ(shortAddresses("latlng=" + c.latlng), c.addresses);
  }
}

TEST_F(EmbeddedPlaceServiceTest, TimeZoneOffsetsAtTheTimestamp) {
  constexpr const char* kJanuary = "1768478400";  // 2026-01-15 12:00 UTC
  constexpr const char* kJuly = "1784116800";     // 2026-07-15 12:00 UTC
  struct Case {
    std::string place, location, timestamp;
    int total;
  };
  // Totals are seconds east of UTC. Adelaide has 34200 in July and 3600 more in January, its
  // summer. At sea the zone is the nearest multiple of 15 degrees: -160 / 15 is -10.67, so -11
  // hours or -39600, and -35 / 15 is -2.33, so -2 hours or -7200.
  const Case cases[] = {
      {"New York, January", "40.7128,-74.006", kJanuary, -18000},
      {"New York, July", "40.7128,-74.006", kJuly, -14400},
      {"Kolkata", "22.5726,88.3639", kJanuary, 19800},
      {"Kathmandu", "27.7172,85.324", kJuly, 20700},
      {"Adelaide, January", "-34.9285,138.6007", kJanuary, 37800},
      {"Adelaide, July", "-34.9285,138.6007", kJuly, 34200},
      {"St. John's, January", "47.5615,-52.7126", kJanuary, -12600},
      {"Tokyo", "35.6813,139.7663", kJanuary, 32400},
      {"mid-Pacific: nautical zone", "0,-160", kJanuary, -39600},
      {"mid-Atlantic: nautical zone", "45,-35", kJuly, -7200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const TimeZoonAPI_Res answer = zone("location=" + c.location + "&timestamp=" + c.timestamp);
    EXPECT_EQ(answer.status, "OK");
    // Compares only the sum; the split into standard offset and daylight saving is checked for New
    // York below the table.
    EXPECT_EQ(answer.rawOffset + answer.dstOffset, c.total);
  }
  const TimeZoonAPI_Res july = zone(std::string("location=40.7128,-74.006&timestamp=") + kJuly);
  EXPECT_EQ(july.rawOffset, -18000);
  EXPECT_EQ(july.dstOffset, 3600);
  // Searches the raw body, so the spelling of the field and the lack of a space after the colon
  // are fixed too.
  EXPECT_NE(service.answer(kZone + "location=40.7,-74&timestamp=" + kJuly).body.find("\"timeZoneId\":\"America/New_York\""),
            std::string::npos);
}

TEST_F(EmbeddedPlaceServiceTest, RequestsTheServiceWouldRefuse) {
  // In turn: no timestamp, no location, a timestamp that is no number, one too large for 64 bits,
  // and a latitude out of range.
  for (const std::string& query : {std::string("location=40.7,-74"), std::string("timestamp=0"),
                                   std::string("location=40.7,-74&timestamp=soon"),
                                   std::string("location=40.7,-74&timestamp=99999999999999999999"),
                                   std::string("location=400,-74&timestamp=0")}) {
    SCOPED_TRACE(query);
    EXPECT_EQ(zone(query).status, "INVALID_REQUEST");
  }
  // Neither an address nor a latlng is given, so there is nothing to look up.
  EXPECT_EQ(geocode("language=en").status, "INVALID_REQUEST");
  // An unknown path is refused at the HTTP level with 404, unlike a bad query on a known path.
  EXPECT_EQ(service.answer("/maps/api/staticmap?center=0,0").status, 404);
  EXPECT_EQ(service.answer("/").status, 404);
}

}  // namespace
}  // namespace nocturo
