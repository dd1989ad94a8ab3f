#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Files.hpp"
#include "drivers/SkyReport.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

nlohmann::json skyJson(float lat, float lon, DateTime at, float zisa, const std::string& riseSet = "") {
  testing::TempDir dir;
  SkyRequest r;
  r.lat = lat;
  r.lon = lon;
  r.at = at;
  r.zisaSec = zisa;
  r.dataDir = dir.path();
  r.baseUrl = "file://" + testing::shippedDataDir() + "/";
  r.loadTimeoutSeconds = 20;
  r.riseSet = riseSet;
  HeadlessBackend backend(r.at);
  SkyReportData report = runSkyReport(*openEngine(backend, r.dataDir, r.web), r);
  EXPECT_TRUE(report.ready);
  EXPECT_NE(skyReportText(report).find("Sun's day"), std::string::npos);
  return nlohmann::json::parse(skyReportJson(report));
}

double minutesBetween(const nlohmann::json& a, const nlohmann::json& b) {
  return (*DateTime::parseIso8601(a.get<std::string>()) - *DateTime::parseIso8601(b.get<std::string>())).totalMinutes();
}

TEST(SkyDayReport, TokyoOnTheNightOfAFullMoon) {
  const auto j = skyJson(35.681297f, 139.76625f, DateTime::utc(2025, 10, 7, 1), 32400);
  EXPECT_EQ(j["rise_set"], "geometric");
  const auto& d = j["sun_day"];
  EXPECT_EQ(d["date"], "2025-10-07");
  EXPECT_EQ(d["horizon_deg"], 0);
  EXPECT_EQ(d["sunrise"]["local"], "2025-10-07T05:45:00");
  EXPECT_EQ(d["sunrise"]["utc"], "2025-10-06T20:45:00Z");
  // The bar's rise is the backward search's, the first minute before the crossing; the day's
  // the first minute after it.
  EXPECT_EQ(minutesBetween(d["sunrise"]["utc"], j["sun"]["before_utc"]), 1);
  EXPECT_EQ(minutesBetween(d["sunset"]["utc"], j["sun"]["after_utc"]), 0);
  for (const char* key : {"astronomical_dawn", "nautical_dawn", "civil_dawn", "civil_dusk", "nautical_dusk",
                          "astronomical_dusk", "blue_hour_morning", "golden_hour_morning", "golden_hour_evening",
                          "blue_hour_evening"})
    EXPECT_FALSE(d[key].is_null()) << key;
  EXPECT_EQ(d["blue_hour_morning"]["start"], d["civil_dawn"]);
  EXPECT_EQ(d["golden_hour_morning"]["start"], d["blue_hour_morning"]["end"]);
  const auto& m = j["moon_state"];
  EXPECT_EQ(m["phase_name"], "Full moon");
  EXPECT_GE(m["illuminated_pct"].get<double>(), 99.5);
  EXPECT_EQ(m["last_new_utc"], "2025-09-21T19:54:04Z");
  EXPECT_NEAR(m["age_days"].get<double>(), 15.21, 0.01);
  EXPECT_NEAR(m["distance_km"].get<double>(), 361746, 5);
  EXPECT_NEAR(m["diameter_arcmin"].get<double>(), 33.02, 0.01);
  EXPECT_EQ(m["near_perigee_full_moon"], false);
  EXPECT_EQ(m["near_perigee_rule"], "distance at full moon below 360,000 km");
}

TEST(SkyDayReport, TheAlmanacsRiseAndSet) {
  const auto g = skyJson(35.681297f, 139.76625f, DateTime::utc(2025, 10, 7, 1), 32400);
  const auto a = skyJson(35.681297f, 139.76625f, DateTime::utc(2025, 10, 7, 1), 32400, "almanac");
  EXPECT_EQ(a["rise_set"], "almanac");
  EXPECT_FLOAT_EQ(a["sun_day"]["horizon_deg"].get<float>(), -0.833f);
  const double earlier = minutesBetween(g["sun"]["before_utc"], a["sun"]["before_utc"]);
  const double later = minutesBetween(a["sun"]["after_utc"], g["sun"]["after_utc"]);
  EXPECT_GE(earlier, 3);
  EXPECT_LE(earlier, 5);
  EXPECT_GE(later, 3);
  EXPECT_LE(later, 5);
  EXPECT_EQ(minutesBetween(g["sun_day"]["sunrise"]["utc"], a["sun_day"]["sunrise"]["utc"]), earlier);
  // The positions and the twilights do not change with the convention.
  EXPECT_EQ(a["sun"]["elevation"], g["sun"]["elevation"]);
  EXPECT_EQ(a["sun_day"]["civil_dawn"], g["sun_day"]["civil_dawn"]);
}

TEST(SkyDayReport, APolarDaySaysNoneRatherThanATime) {
  const auto j = skyJson(69.65f, 18.96f, DateTime::utc(2025, 6, 21, 11), 7200);
  const auto& d = j["sun_day"];
  for (const char* key : {"astronomical_dawn", "nautical_dawn", "civil_dawn", "sunrise", "sunset", "civil_dusk",
                          "nautical_dusk", "astronomical_dusk", "blue_hour_morning", "blue_hour_evening"})
    EXPECT_TRUE(d[key].is_null()) << key;
  EXPECT_EQ(j["sun"]["bar_state"], "polar");
}

}  // namespace
}  // namespace nocturo
