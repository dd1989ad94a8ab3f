#include <gtest/gtest.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/AppScene.hpp"
#include "drivers/ScriptedSession.hpp"
#include "drivers/SkyReport.hpp"
#include "core/Format.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedData.hpp"
#include "SessionPlay.hpp"

namespace nocturo {
namespace {

using nlohmann::json;


void expectScreenOf(const json& dump, const DateTime& at) {
  SCOPED_TRACE(formatIso8601(at));
  const float zisa = dump["zisa_sec"].get<float>();
  const json& labels = dump["labels"];
  EXPECT_EQ(dump["target_time"], formatIso8601(at));
  EXPECT_EQ(labels["Canvas/CommonBar/CityName"], "Tokyo, Japan");
  EXPECT_EQ(labels["Canvas/PhasePage/PlaceName"], "Tokyo, Japan");
  // The default place, as the sky report's run of the same components shows it.
  const SkyReportData sky = testing::shippedSky(35.681297f, 139.76625f, at, zisa);
  ASSERT_TRUE(sky.ready);
  EXPECT_EQ(labels["Canvas/PhasePage/NextFullBox/NextFull"], sky.nextFullText);
  EXPECT_EQ(labels["Canvas/PhasePage/NextNewBox/NextNew"], sky.nextNewText);
  testing::expectViewerAndBars(labels, sky, at, zisa);
}

class WholeSessionTest : public ::testing::Test {
 protected:
  WholeSessionTest() : session(testing::shippedDataSession(dir.path())) {}
  json play(const std::string& script) {
    const std::vector<std::string> lines = testing::playScript(session, script);
    // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
    EXPECT_EQ(lines.size(), 1u);
    return testing::lastDump(lines);
  }
  // Where the open picker's wheel was drawn.
  Vector2 wheelCentre() {
    // Needs a drawn frame with the picker open, which is why the script before it ends in "frames
    // 2".
    for (const auto& o : session.engine().scene().objects())
      if (o->name() == "View" && o->activeInHierarchy())
        if (const UiElement* e = session.engine().ui().find(o.get())) return e->bounds.center();
    ADD_FAILURE() << "no wheel on screen";
    return {};
  }

  testing::LogCapture log;
  // Declared before session, whose constructor uses its path; it is also destroyed after session.
  testing::TempDir dir;
  ScriptedSession session;
};

TEST_F(WholeSessionTest, FromAnEmptyStoreThroughEveryWayOfMovingTheMoment) {
  const DateTime start = DateTime::utc(2025, 10, 7, 1);
  json d = play("now 2025-10-07T01:00:00Z\ndump\n");
  EXPECT_EQ(d["page"], "location");
  EXPECT_EQ(d["labels"]["Canvas/LocationPage/FavCity/Text"], "e.g. Tokyo, Japan");
  EXPECT_EQ(d["labels"]["Canvas/PhasePage/SunBar/StartText"], "") << "nothing computed yet";

  d = play("tap FavCity\nwait 0.5\ndump\n");
  EXPECT_EQ(d["page"], "map");
  EXPECT_EQ(d["place"]["address"], "Tokyo, Japan") << "the place, not the favourite's hint";
  EXPECT_EQ(d["zisa_sec"], 32400) << "the time-zone lookup of Tokyo";
  expectScreenOf(d, start);

  d = play("drag 900 960 200 960 0.2\nwait 1\ndump\n");  // finger to the left: the next page
  EXPECT_EQ(d["page"], "phase");
  expectScreenOf(d, start);

  d = play("drag 540 700 540 1300 0.2\ndump\n");  // up: two hours later
  expectScreenOf(d, start.addHours(2));
  d = play("wait 1\ndrag 540 1300 540 700 0.2\ndump\n");  // down: back again
  expectScreenOf(d, start);
  d = play("wait 1\ndrag 540 1300 540 700 0.2\ndump\n");  // and two hours before the start
  expectScreenOf(d, start.addHours(-2));

  // The day picker: a slow drag up the wheel brings later days through its zone; the wheel
  // glides a little on and stops; closing it applies the day it stopped at.
  const DateTime before = start.addHours(-2);
  play("tap CommonBar/DateViewer/DateViewer\nframes 2\ndump\n");
  const Vector2 wheel = wheelCentre();
  char drag[128];
  std::snprintf(drag, sizeof drag, "drag %g %g %g %g 1\nwait 4\ndump\n", wheel.x, wheel.y, wheel.x, wheel.y + 480);
  d = play(drag);
  EXPECT_EQ(d["target_time"], formatIso8601(before)) << "the controller waits for the close";
  const std::string picked = d["labels"]["Canvas/CommonBar/DateViewer/DateViewer"];
  EXPECT_EQ(d["labels"]["Canvas/CommonBar/DateViewer/HourViewer"], "08:00") << "a day wheel keeps the hour";
  int days = 0;
  while (days < 10 && formatDateTime(before.addDays(days).addSeconds(32400), "yyyy/M/dd") != picked) ++days;
  EXPECT_GE(days, 2) << picked << ": two items of the drag, and the glide";
  EXPECT_LE(days, 4) << picked;
  d = play("tap CommonBar/DateViewer/Picker\nframes 2\ndump\n");
  expectScreenOf(d, before.addDays(days));
  EXPECT_FALSE(d["labels"].contains("Canvas/CommonBar/DateViewer/Picker/View/0"));

  d = play("now 2025-10-07T05:30:00Z\ntap NowButton\nframes 2\ndump\n");
  EXPECT_EQ(d["page"], "phase");
  expectScreenOf(d, DateTime::utc(2025, 10, 7, 5, 30));
}

}  // namespace
}  // namespace nocturo
