#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/EngineFixture.hpp"
#include "support/RunNocturo.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

std::string dataFlags(const testing::TempDir& dir) {
  return " --data-dir " + dir.path() + " --base-url file://" + testing::shippedDataDir() + "/";
}

TEST(MonthCommand, TwoFullMoonsInLondonsMay2026) {
  testing::TempDir dir;
  const auto r = testing::runNocturo("month --lat 51.5074 --lon -0.1278 --zisa 3600 --month 2026-05 --json" + dataFlags(dir));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["month"], "2026-05");
  EXPECT_EQ(j["rise_set"], "geometric");
  EXPECT_EQ(j["complete"], true);
  ASSERT_EQ(j["days"].size(), 31u);
  std::vector<std::string> fullMoons;
  for (const auto& d : j["days"])
    if (!d["phase_event"].is_null() && d["phase_event"]["name"] == "Full moon")
      fullMoons.push_back(d["phase_event"]["local"].get<std::string>().substr(0, 16));
  EXPECT_EQ(fullMoons, (std::vector<std::string>{"2026-05-01T18:23", "2026-05-31T09:45"}));
  EXPECT_EQ(j["days"][0]["date"], "2026-05-01");
  EXPECT_EQ(j["days"][0]["moonrise"]["local"], "2026-05-01T20:45:00");
  EXPECT_EQ(j["days"][3]["moonrise"], nullptr);  // 4 May: the moon rises after midnight, on the 5th
  EXPECT_GT(j["days"][0]["illuminated_pct"].get<double>(), 99);
}

TEST(MonthCommand, TheTableAndTheAlmanacsTimes) {
  testing::TempDir dir;
  const std::string args = "month --lat 35.681297 --lon 139.76625 --zisa 32400 --month 2025-10" + dataFlags(dir);
  const auto text = testing::runNocturo(args);
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("Moon of 2025-10"), std::string::npos);
  EXPECT_NE(text.out.find("2025-10-07"), std::string::npos);
  EXPECT_NE(text.out.find("* Full moon 12:47"), std::string::npos) << text.out;
  const auto geometric = nlohmann::json::parse(testing::runNocturo(args + " --json").out);
  const auto almanac = nlohmann::json::parse(testing::runNocturo(args + " --json --almanac").out);
  EXPECT_EQ(almanac["rise_set"], "almanac");
  EXPECT_NE(geometric["days"][6]["moonrise"], almanac["days"][6]["moonrise"]);
}

// December in New York ends at 05:00 UTC on 1 January: the year's file reaches past its end.
TEST(MonthCommand, AMonthAtTheYearsEnd) {
  testing::TempDir dir;
  const auto r = testing::runNocturo("month --lat 40.7128 --lon -74.006 --zisa -18000 --month 2025-12 --json" + dataFlags(dir));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["complete"], true);
  EXPECT_EQ(j["days"].back()["date"], "2025-12-31");
  EXPECT_FALSE(j["days"].back()["illuminated_pct"].is_null());
}

TEST(MonthCommand, BadMonthsAndFlags) {
  for (const char* args : {"month --month 2026-13", "month --month May", "month --at 2025-10-07T01:00:00Z",
                           "month --frames 3", "month --month"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(testing::runNocturo(args).exitCode, 2);
  }
}

}  // namespace
}  // namespace nocturo
