#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/EngineFixture.hpp"
#include "support/RunNocturo.hpp"
#include "support/ShippedData.hpp"

namespace nocturo {
namespace {

// A session that picks Tokyo and opens the phase page at 21:00 local time on 7 October 2025:
// its dump carries the strip's table, the moon's state and the convention.
nlohmann::json phasePageDump(const std::string& extraFlags) {
  testing::TempDir dir;
  const std::string flags =
      "--data-dir " + dir.path() + " --base-url file://" + testing::shippedDataDir() + "/ " + extraFlags;
  const auto r = testing::runNocturo("--headless --script - " + flags,
                                     "now 2025-10-07T12:00:00Z\nwait 1\ntap SearchField\ntype Tokyo\n"
                                     "tap SearchButton\nwait 1\ntap cityname[1]\nwait 2\nkey right\nwait 3\ndump\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The dump is the last line.
  const std::string out = r.out.substr(0, r.out.find_last_not_of('\n') + 1);
  const size_t last = out.rfind('\n');
  return nlohmann::json::parse(out.substr(last == std::string::npos ? 0 : last + 1));
}

TEST(PhaseDetailsSession, TheStripAndTheMoonsStateInTheDump) {
  const auto dump = phasePageDump("");
  ASSERT_EQ(dump["page"], "phase");
  const auto& labels = dump["labels"];
  struct Row {
    const char* name;
    const char* morning;
    const char* evening;
  };
  const Row rows[] = {{"Astronomical", "04:17", "18:42"}, {"Nautical", "04:46", "18:12"},
                      {"Civil", "05:16", "17:43"},        {"Blue hour", "05:16\u201305:26", "17:33\u201317:43"},
                      {"Rise, set", "05:45", "17:13"},    {"Golden hour", "05:26\u201306:15", "16:43\u201317:33"}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(rows[i].name);
    const std::string at = "Canvas/PhasePage/SunDay/";
    EXPECT_EQ(labels[at + "Name" + std::to_string(i)], rows[i].name);
    EXPECT_EQ(labels[at + "Morning" + std::to_string(i)], rows[i].morning);
    EXPECT_EQ(labels[at + "Evening" + std::to_string(i)], rows[i].evening);
  }
  EXPECT_EQ(labels["Canvas/PhasePage/MoonState"], "Full moon\n99.8 % lit \u00b7 15.7 days old\n360,743 km \u00b7 33.1\u2032");
  EXPECT_EQ(labels["Canvas/PhasePage/RiseSetConvention"], "Rise and set: centre at 0\u00b0, no refraction");
}

TEST(PhaseDetailsSession, TheAlmanacsConventionSaysSo) {
  const auto labels = phasePageDump("--almanac")["labels"];
  EXPECT_EQ(labels["Canvas/PhasePage/RiseSetConvention"], "Rise and set: almanac (upper limb, refraction)");
  // Sunrise four minutes earlier, sunset four later; the twilights stay.
  EXPECT_EQ(labels["Canvas/PhasePage/SunDay/Morning4"], "05:41");
  EXPECT_EQ(labels["Canvas/PhasePage/SunDay/Evening4"], "17:17");
  EXPECT_EQ(labels["Canvas/PhasePage/SunDay/Morning2"], "05:16");
  // The bar's next rise is the next morning's: 05:46 by the centre, 05:42 by the almanac.
  EXPECT_EQ(labels["Canvas/PhasePage/SunBar/EndDate"], "10/8\n05:42");
}

}  // namespace
}  // namespace nocturo
