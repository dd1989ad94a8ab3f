#include <gtest/gtest.h>

#include "ephemeris/FileMutations.hpp"
#include "ephemeris/GoldenChain.hpp"
#include "MoonLocationFixture.hpp"
#include "settings/SettingsKeys.hpp"
#include "ephemeris/components/MoonPhase.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
#include "platform/UiControls.hpp"
#include "support/Printers.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

constexpr float kTokyoLat = 35.681297f, kTokyoLon = 139.76625f;

class PointTimePositionTest : public GetMoonLocationTest {
 protected:
  void serve(int year, const std::string& text) { server.body("/datafile/loc_" + std::to_string(year) + ".csv", text); }
  std::string shipped(int year) { return *Files::readText(testing::shippedFile(year)); }
  // Every crossing of the last recomputation lies on a whole minute.
  void expectWholeMinutes() {
    const Crossings& c = *m().lastCrossings;
    for (const DateTime* t : {&c.sunBefore, &c.sunAfter, &c.moonBefore, &c.moonAfter})
      EXPECT_EQ(t->ticks() % TimeSpan::ticksPerMinute, 0) << ::testing::PrintToString(*t);
  }
};

// The sky position record of getAngles, the phase bar and the labels, to the bit, at the
// golden moments of 2025.
TEST_F(PointTimePositionTest, TheRecordOfEveryGoldenMomentToTheBit) {
  ASSERT_TRUE(load(DateTime::utc(2025, 6, 1)));
  for (const auto& g : testing::kGoldenChain2025) {
    SCOPED_TRACE(::testing::Message() << g.utc.month << "/" << g.utc.day);
    const DateTime at = DateTime::utc(g.utc.year, g.utc.month, g.utc.day, g.utc.hour, g.utc.minute, g.utc.second);
    const auto r = m().getAngles(at, g.lat, g.lon);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sunAzimuth, g.sunLocal.azimuth);
    EXPECT_EQ(r->sunElevation, g.sunLocal.elevation);
    EXPECT_EQ(r->moonAzimuth, g.moonLocal.azimuth);
    EXPECT_EQ(r->moonElevation, g.moonLocal.elevation);
    EXPECT_EQ(engine().settings().getFloat(keys::TJD, -1), g.T);
    const MoonPhase& bar = *sky.phaseBar;
    EXPECT_EQ(bar.gameObject().localPosition.x, bar.length * g.rate + bar.start_x);
  }
}

// A polar day seen with a time-zone offset: the bar compares local times with local times.
TEST_F(PointTimePositionTest, PolarStatesHoldWithAnOffset) {
  ASSERT_TRUE(load(DateTime::utc(2025, 6, 21)));
  engine().settings().setFloat(keys::zisa_sec, 3600);
  recompute(DateTime::utc(2025, 6, 21, 12), 78.22f, 15.65f);
  EXPECT_EQ(sky.sunBar->start_txt->text, "Polar\nday");
  EXPECT_EQ(sky.sunBar->state, SetRiseTime::State::Polar);
  EXPECT_EQ(sky.sunBar->startDate_txt->text, "-");
}

// A crossing within the seconds dropped from the target: the sun rose at 20:44 and some
// seconds; the bar shows that rise and the evening's set, not the same minute twice.
TEST_F(PointTimePositionTest, ACrossingInsideTheDroppedSecondsShowsTheRealNextCrossing) {
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 6)));
  engine().settings().setFloat(keys::zisa_sec, 32400);
  recompute(DateTime::utc(2025, 10, 6, 20, 44, 50), kTokyoLat, kTokyoLon);
  ASSERT_TRUE(m().lastCrossings);
  EXPECT_EQ(m().lastCrossings->sunBefore, DateTime::utc(2025, 10, 6, 20, 44));
  EXPECT_EQ(m().lastCrossings->sunAfter, DateTime::utc(2025, 10, 7, 8, 13));
  EXPECT_EQ(sky.sunBar->startDate_txt->text, "10/7\n05:44");
  EXPECT_EQ(sky.sunBar->endDate_txt->text, "10/7\n17:13");
  EXPECT_EQ(sky.sunBar->state, SetRiseTime::State::Span);
  EXPECT_GT(sky.sunBar->gameObject().localPosition.x, sky.sunBar->start_x);
}

// Crossings fall on whole minutes of the base and within a minute of the true crossing
// (PyEphem 4.1.4, geometric: Tokyo sunset 2025-10-07 08:12:26 UTC, moonrise 08:08:xx).
TEST_F(PointTimePositionTest, CrossingsFallOnWholeMinutes) {
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 7)));
  for (const DateTime& t : {DateTime::utc(2025, 10, 7, 1, 0, 37, 250), DateTime::utc(2025, 10, 7, 3, 59, 59)}) {
    SCOPED_TRACE(::testing::PrintToString(t));
    recompute(t, kTokyoLat, kTokyoLon);
    ASSERT_TRUE(m().lastCrossings);
    expectWholeMinutes();
    EXPECT_EQ(m().lastCrossings->sunAfter, DateTime::utc(2025, 10, 7, 8, 13));
  }
}

// The previous year's file cannot be had, but this year's reaches back to 29 December.
TEST_F(PointTimePositionTest, AYearStartIsReadOffTheYearsOwnFile) {
  server.body("/datafile/loc_2025.csv", "gone", 404);
  ASSERT_TRUE(load(DateTime::utc(2026, 1, 1, 3)));
  recompute(DateTime::utc(2026, 1, 1, 3), kTokyoLat, kTokyoLon);
  ASSERT_TRUE(m().lastCrossings);
  const Crossings& c = *m().lastCrossings;
  EXPECT_FALSE(c.unknown.any());
  EXPECT_EQ(m().coefficients(2025), nullptr);
  EXPECT_EQ(c.sunBefore, DateTime::utc(2025, 12, 31, 21, 55));  // sunrise about 21:55:40 UTC
  EXPECT_EQ(sky.sunBar->start_txt->text, "Rise");
  EXPECT_FALSE(sky.toast->activeSelf());
}

// A file made before the files reached back before 1 January: the search needs the previous
// year's own file, which is loaded and used.
TEST_F(PointTimePositionTest, AnOlderFileLeansOnThePreviousYear) {
  serve(2026, testing::withoutLeadInterval(shipped(2026)));
  ASSERT_TRUE(load(DateTime::utc(2026, 1, 1, 3)));
  recompute(DateTime::utc(2026, 1, 1, 3), kTokyoLat, kTokyoLon);
  ASSERT_TRUE(m().lastCrossings);
  EXPECT_NE(m().coefficients(2025), nullptr);
  EXPECT_EQ(m().lastCrossings->sunBefore, DateTime::utc(2025, 12, 31, 21, 55));
  EXPECT_FALSE(m().lastCrossings->unknown.any());
}

// What no file can give is shown as unknown, never as a polar state, with the year that was
// missing in the toast; once everything is known again that toast goes.
TEST_F(PointTimePositionTest, ACrossingNoFileGivesIsUnknown) {
  // A plausible 2025 file that begins on 1 January: a fixed sun and moon, enough to rise
  // and set once a day.
  serve(2025,
        "A_sun,1,1\nB_sun,1,367\nA_moon,1,1\nB_moon,1,367\n"
        "sun,0,18.7,-23,1.0\nmoon,0,6,20,380000\n");
  server.body("/datafile/loc_2024.csv", "gone", 404);
  ASSERT_TRUE(load(DateTime::utc(2025, 1, 1)));
  engine().settings().setFloat(keys::zisa_sec, 32400);
  recompute(DateTime::utc(2025, 1, 1, 0, 30), kTokyoLat, kTokyoLon);
  ASSERT_TRUE(m().lastCrossings);
  const Crossings& c = *m().lastCrossings;
  EXPECT_TRUE(c.unknown.sunBefore);
  EXPECT_FALSE(c.unknown.sunAfter);
  ASSERT_TRUE(c.firstMissing);
  EXPECT_EQ(c.firstMissing->year(), 2024);
  EXPECT_EQ(sky.sunBar->state, SetRiseTime::State::Unknown);
  EXPECT_EQ(sky.sunBar->start_txt->text, "Rise");
  EXPECT_EQ(sky.sunBar->startDate_txt->text, SetRiseTime::kUnknownTime);
  EXPECT_TRUE(sky.sunBar->endDate_txt->text.starts_with("1/1\n"));
  EXPECT_TRUE(sky.toast->activeSelf());
  EXPECT_EQ(sky.ui->toastText(), "2024");

  recompute(DateTime::utc(2025, 6, 1, 3), kTokyoLat, kTokyoLon);
  EXPECT_FALSE(m().lastCrossings->unknown.any());
  EXPECT_EQ(sky.sunBar->state, SetRiseTime::State::Span);
  EXPECT_FALSE(sky.toast->activeSelf());
}

// A request waits for a slow neighbour year; a later one computes at once. When the year
// arrives, the older request must not be replayed over the newer.
TEST_F(PointTimePositionTest, TheLatestRequestWins) {
  TestHttpsServer::Route slow{200, shipped(2026)};
  slow.delayMs = 600;
  server.route("/datafile/loc_2026.csv", slow);
  ASSERT_TRUE(load(DateTime::utc(2025, 6, 1)));
  sky.main->c_lat = kTokyoLat;
  sky.main->c_lon = kTokyoLon;
  sky.main->pointTimePosition(DateTime::utc(2025, 12, 31, 23, 30));
  frames(2);
  EXPECT_FALSE(m().lastCrossings);  // waiting for 2026
  sky.main->pointTimePosition(DateTime::utc(2025, 6, 1, 3));
  ASSERT_TRUE(m().lastCrossings);
  const DateTime shown = m().lastCrossings->sunBefore;
  ASSERT_TRUE(framesUntilWall([&] { return m().coefficients(2026) != nullptr; }));
  frames(3);
  EXPECT_EQ(m().lastCrossings->sunBefore, shown);
  EXPECT_TRUE(sky.sunBar->startDate_txt->text.starts_with("5/31\n")) << sky.sunBar->startDate_txt->text;
}

}  // namespace
}  // namespace nocturo
