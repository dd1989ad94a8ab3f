// The sky report's place and offset from the place services, with no key: the real components
// on "Scripts" and the embedded place service (libgeonames and the system zoneinfo).
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "drivers/SkyReport.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

SkyReportData runAt(SkyRequest request, const std::string& dataDir) {
  request.dataDir = dataDir;
  request.baseUrl = "file://" + testing::shippedDataDir() + "/";
  request.loadTimeoutSeconds = 20;
  HeadlessBackend backend(request.at);  // the clock's present is the report's moment
  return runSkyReport(*openEngine(backend, request.dataDir, request.web), request);
}

std::string secondLine(const std::string& text) {
  const size_t start = text.find('\n') + 1;
  return text.substr(start, text.find('\n', start) - start);
}

SkyRequest typed(const std::string& name, DateTime at) {
  SkyRequest r;
  r.place = name;
  r.at = at;
  r.zoneFromLookup = true;
  return r;
}

SkyRequest coordinates(float lat, float lon, DateTime at) {
  SkyRequest r;
  r.lat = lat;
  r.lon = lon;
  r.at = at;
  r.zoneFromLookup = true;
  return r;
}

// Every local time on the bars is the crossing's UTC moment plus the offset in force at the
// report's moment: the crossings and their texts are checked together.
TEST(SkyPlaceLookup, TheZoneOfThePlaceAtTheMoment) {
  testing::TempDir dir;
  const DateTime january = DateTime::utc(2026, 1, 15, 12);
  const DateTime july = DateTime::utc(2026, 7, 15, 12);
  SkyRequest kolkataGiven = coordinates(22.5726f, 88.3639f, january);
  kolkataGiven.zoneFromLookup = false;  // --zisa given: it wins over the zone
  kolkataGiven.zisaSec = 3600;
  SkyRequest newYorkGiven = typed("new york", january);
  newYorkGiven.zoneFromLookup = false;
  newYorkGiven.zisaSec = 0;
  struct Case {
    const char* name;
    SkyRequest request;
    float zisa;
    std::optional<float> zone;
    std::optional<std::string> place;
    const char* sunBeforeUtc;
    const char* sunStartDate;
  };
  const Case cases[] = {
      {"New York in January", typed("New York", january), -18000, -18000, "New York /United States of America",
       "2026-01-14T21:47:00Z", "1/14\n16:47"},
      {"New York in July", typed("New York", july), -14400, -14400, "New York /United States of America",
       "2026-07-15T09:42:00Z", "7/15\n05:42"},
      {"Adelaide in January, half an hour and summer time", typed("Adelaide", january), 37800, 37800,
       "Adelaide /South Australia /AU", "2026-01-15T09:57:00Z", "1/15\n20:27"},
      {"Kolkata by coordinates", coordinates(22.5726f, 88.3639f, january), 19800, 19800, std::nullopt,
       "2026-01-15T11:39:00Z", "1/15\n17:09"},
      {"Kolkata with its offset given", kolkataGiven, 3600, std::nullopt, std::nullopt, "2026-01-15T11:39:00Z",
       "1/15\n12:39"},
      {"a typed place with its offset given", newYorkGiven, 0, std::nullopt, "New York /United States of America",
       "2026-01-14T21:47:00Z", "1/14\n21:47"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkyReportData r = runAt(c.request, dir.path());
    ASSERT_TRUE(r.ready);
    EXPECT_EQ(r.lookupError, "");
    auto j = nlohmann::json::parse(skyReportJson(r));
    EXPECT_EQ(j["zisa_sec"], c.zisa);
    if (c.zone) EXPECT_EQ(j["zone_offset_sec"], *c.zone);
    else EXPECT_EQ(j["zone_offset_sec"], nullptr);
    if (c.place) EXPECT_EQ(j["place"], *c.place);
    else EXPECT_EQ(j["place"], nullptr);
    EXPECT_EQ(j["address"], j["place"]);
    EXPECT_EQ(j["sun"]["before_utc"], c.sunBeforeUtc);
    EXPECT_EQ(j["sun"]["startDate_txt"], c.sunStartDate);
  }
}

TEST(SkyPlaceLookup, ATypedNameWithoutMatchComputesNothing) {
  testing::TempDir dir;
  for (const char* name : {"Xyzzyqwv", "Zürich Nowhere Land", " "}) {
    SCOPED_TRACE(name);
    SkyReportData r = runAt(typed(name, DateTime::utc(2026, 1, 15, 12)), dir.path());
    EXPECT_FALSE(r.placeFound);
    EXPECT_FALSE(r.ready);
    EXPECT_EQ(r.lookupError, std::string("no place matches \"") + name + "\"");
    EXPECT_FALSE(Files::exists(dir.file("loc_2026_local.csv")));  // no file was even loaded
  }
}

// The first match is the one a user would pick first in the city list; accents and case do not
// matter, and the name printed is the gazetteer's.
TEST(SkyPlaceLookup, TheFirstMatchAsTheGeocoderNamesIt) {
  testing::TempDir dir;
  struct Case {
    const char* typed;
    const char* place;
    float lat, lon;
  };
  const Case cases[] = {
      {"sao paulo", "São Paulo /Brazil", -23.5475f, -46.63611f},
      {"ZURICH", "Zurich /Canton of Zurich /CH", 47.36667f, 8.55f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SkyReportData r = runAt(typed(c.typed, DateTime::utc(2026, 1, 15, 12)), dir.path());
    ASSERT_TRUE(r.placeFound);
    EXPECT_EQ(r.place, c.place);
    EXPECT_NEAR(r.lat, c.lat, 1e-3f);
    EXPECT_NEAR(r.lon, c.lon, 1e-3f);
    EXPECT_EQ(secondLine(skyReportText(r)), std::string("Place: ") + c.place);
  }
}

}  // namespace
}  // namespace nocturo
