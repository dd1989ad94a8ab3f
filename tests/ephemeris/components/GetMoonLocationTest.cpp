#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "app/SkyScene.hpp"
#include "ephemeris/CoefficientFile.hpp"
#include "ephemeris/components/SetRiseTime.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/Printers.hpp"
#include "support/ShippedData.hpp"
#include "support/TestHttpsServer.hpp"
#include "MoonLocationFixture.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

using testing::TestHttpsServer;

TEST_F(GetMoonLocationTest, DownloadsCachesAndReadsTheYear) {
  testing::LogCapture log;
  sky.ui->showToast("Initializing...", -1);
  sky.ui->showLoading();
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 7, 1)));
  EXPECT_TRUE(m().isFileReady);
  EXPECT_TRUE(Files::exists(cachePath(2025)));
  EXPECT_FALSE(Files::exists(cachePath(2025) + ".part"));
  EXPECT_EQ(*Files::readText(cachePath(2025)), *Files::readText(testing::shippedFile(2025)));
  EXPECT_TRUE(log.contains("file not found"));
  EXPECT_TRUE(log.contains("OK:getFile"));
  EXPECT_FALSE(sky.toast->activeSelf());
  EXPECT_TRUE(sky.loading->activeSelf());  // hidden one second after the parse
  frames(61);
  EXPECT_FALSE(sky.loading->activeSelf());

  // A later run reads the cache and asks the server nothing.
  const int hits = server.hits("/datafile/loc_2025.csv");
  m().isFileReady = false;
  ASSERT_TRUE(load(DateTime::utc(2025, 3, 1)));
  EXPECT_TRUE(m().isFileReady);
  EXPECT_EQ(server.hits("/datafile/loc_2025.csv"), hits);
}

TEST_F(GetMoonLocationTest, TheDownloadReportsWholePercentagesWhileItRuns) {
  TestHttpsServer::Route slow{200, *Files::readText(testing::shippedFile(2025))};
  slow.chunkCount = 16;
  slow.chunkDelayMs = 25;
  server.route("/datafile/loc_2025.csv", slow);
  std::vector<std::string> shown;
  TaskHandle h = m().startTask(m().getFile(DateTime::utc(2025, 5, 1)));
  framesUntilWall([&] {
    if (shown.empty() || shown.back() != sky.ui->progressText()) shown.push_back(sky.ui->progressText());
    return h.done();
  });
  ASSERT_TRUE(m().isFileReady);
  std::vector<int> percents;
  for (const std::string& text : shown)
    if (!text.empty()) percents.push_back(std::stoi(text));
  ASSERT_GE(percents.size(), 2u) << ::testing::PrintToString(shown);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_GT(percents.front(), 0);  // "0" is never shown
  EXPECT_LE(percents.back(), 100);
}

TEST_F(GetMoonLocationTest, AFailedDownloadLeavesTheYearInTheToastAndNothingCached) {
  sky.ui->showLoading();
  ASSERT_TRUE(load(DateTime::utc(2031, 5, 5)));
  EXPECT_FALSE(m().isFileReady);
  EXPECT_EQ(m().state, "NetWorkError@Data: HTTP/1.1 404 Not Found");
  EXPECT_TRUE(sky.toast->activeSelf());
  EXPECT_EQ(sky.ui->toastText(), "2031");
  EXPECT_TRUE(sky.loading->activeSelf());
  EXPECT_FALSE(Files::exists(cachePath(2031)));
  // No sky position is computed while not ready.
  sky.main->pointTimePosition(DateTime::utc(2031, 5, 5));
  frames(3);
  EXPECT_FALSE(m().lastCrossings);
}

TEST_F(GetMoonLocationTest, ABadDownloadIsNeverCached) {
  server.body("/datafile/loc_2030.csv", "<html>maintenance</html>");
  ASSERT_TRUE(load(DateTime::utc(2030, 1, 1)));
  EXPECT_FALSE(m().isFileReady);
  EXPECT_FALSE(Files::exists(cachePath(2030)));
  EXPECT_FALSE(Files::exists(cachePath(2030) + ".part"));
}

TEST_F(GetMoonLocationTest, ABadCacheFileIsReplacedOncePerRun) {
  testing::LogCapture log;
  ASSERT_TRUE(Files::writeText(cachePath(2025), "A_sun,99,1\n"));
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 7)));
  EXPECT_TRUE(m().isFileReady);
  EXPECT_TRUE(log.contains("cannot use"));
  EXPECT_EQ(server.hits("/datafile/loc_2025.csv"), 1);
  EXPECT_EQ(*Files::readText(cachePath(2025)), *Files::readText(testing::shippedFile(2025)));
  // A second load in the same run reads the replaced file and asks the server nothing.
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 8)));
  EXPECT_TRUE(m().isFileReady);
  EXPECT_EQ(server.hits("/datafile/loc_2025.csv"), 1);
  // Should the cache go bad again in this run, it is not fetched a second time: the year
  // stays unusable until the next run, which fetches it once more.
  ASSERT_TRUE(Files::writeText(cachePath(2025), "A_sun,99,1\n"));
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 9)));
  EXPECT_FALSE(m().isFileReady);
  EXPECT_EQ(server.hits("/datafile/loc_2025.csv"), 1);
  EXPECT_EQ(sky.ui->toastText(), "2025");
  newRun();
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 9)));
  EXPECT_TRUE(m().isFileReady);
  EXPECT_EQ(server.hits("/datafile/loc_2025.csv"), 2);
}

TEST_F(GetMoonLocationTest, RecomputationFillsBarsSettingsAndScene) {
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 7, 1)));
  engine().settings().setFloat(keys::zisa_sec, 32400);
  recompute(DateTime::utc(2025, 10, 7, 1), 35.681297f, 139.76625f);
  ASSERT_TRUE(m().lastCrossings);
  const Crossings& c = *m().lastCrossings;
  // Geometric sunrise and sunset at Tokyo by PyEphem 4.1.4 (centre on the horizon, no
  // refraction): 20:44:39 on 6 October and 08:12:26 on 7 October UTC. The search lands on
  // the minute sample past each.
  EXPECT_NEAR((c.sunBefore - DateTime::utc(2025, 10, 6, 20, 44, 39)).totalSeconds(), -40, 60);
  EXPECT_NEAR((c.sunAfter - DateTime::utc(2025, 10, 7, 8, 12, 26)).totalSeconds(), 34, 60);
  EXPECT_TRUE(m().isSunRise);
  EXPECT_FALSE(m().isMoonRise);
  EXPECT_EQ(sky.sunBar->start_txt->text, "Rise");
  // The sample on the whole minute before the true rise at 20:44:39 UTC.
  EXPECT_EQ(sky.sunBar->startDate_txt->text, "10/7\n05:44");
  EXPECT_EQ(sky.sunBar->endDate_txt->text, "10/7\n17:13");
  EXPECT_EQ(sky.moonBar->start_txt->text, "Set");
  EXPECT_EQ(sky.nextFullLabel->text, "10/7");
  EXPECT_EQ(sky.nextNewLabel->text, "10/21");

  const StoredSettings& s = engine().settings();
  EXPECT_NEAR(s.getFloat(keys::sun_A, 0), 148.58f, 0.05f);
  EXPECT_NEAR(s.getFloat(keys::sun_h, 0), 43.81f, 0.05f);
  EXPECT_LT(s.getFloat(keys::moon_h, 0), 0);
  // "TJD" holds the date of the last sample converted: the backward search ended on 6 October.
  EXPECT_FLOAT_EQ(s.getFloat(keys::TJD, 0), julianCenturiesOfDate(DateTime::utc(2025, 10, 6).civilTime()));

  framesUntil([&] { return engine().tweens().count() == 0; });
  EXPECT_EQ(sky.main->bg_cam->backgroundColor, sky.main->day_color);
  EXPECT_EQ(sky.main->moon_mat->getColor("_EmissionColor"), sky.main->day_color);
  SceneObject* sunMarker = m().sun_map;
  EXPECT_NEAR(sunMarker->localEulerAngles().y, s.getFloat(keys::sun_A, 0), 0.01f);
  EXPECT_TRUE(m().sun_map_rise->activeSelf());
  EXPECT_FALSE(m().sun_map_set->activeSelf());
  EXPECT_FALSE(m().moon_map_rise->activeSelf());
  EXPECT_NEAR(m().moon_rotate->localEulerAngles().z, 35.681297f + 115, 0.01f);
  EXPECT_LT(m().moon_main->localPosition.y, 0);  // below the horizon plane
  EXPECT_NEAR(m().moon_main->localPosition.magnitude(), 3.844f, 1e-3f);
}

TEST_F(GetMoonLocationTest, PolarDayAndNight) {
  ASSERT_TRUE(load(DateTime::utc(2025, 6, 21)));
  recompute(DateTime::utc(2025, 6, 21, 12), 78.22f, 15.65f);  // Longyearbyen
  EXPECT_EQ(sky.sunBar->start_txt->text, "Polar\nday");
  EXPECT_EQ(m().lastCrossings->sunBefore, DateTime::utc(2025, 6, 21, 12));
  recompute(DateTime::utc(2025, 12, 21, 12), 78.22f, 15.65f);
  EXPECT_EQ(sky.sunBar->start_txt->text, "Polar\nnight");
  EXPECT_EQ(sky.sunBar->startDate_txt->text, "-");
}

TEST_F(GetMoonLocationTest, ASearchIntoTheNextYearUsesThatYearsFile) {
  ASSERT_TRUE(load(DateTime::utc(2025, 12, 31, 23, 30)));
  recompute(DateTime::utc(2025, 12, 31, 23, 30), 35.681297f, 139.76625f);
  ASSERT_TRUE(m().lastCrossings);
  EXPECT_NE(m().coefficients(2026), nullptr);
  // PyEphem 4.1.4, geometric: sunrise 2025-12-31 21:55:19, sunset 2026-01-01 07:33:27 UTC.
  const Crossings& c = *m().lastCrossings;
  EXPECT_NEAR((c.sunBefore - DateTime::utc(2025, 12, 31, 21, 55, 19)).totalSeconds(), 0, 70);
  EXPECT_NEAR((c.sunAfter - DateTime::utc(2026, 1, 1, 7, 33, 27)).totalSeconds(), 0, 70);
}

// The next year's file cannot be had, but the target year's file reaches a few days past
// 31 December: the search reads the next morning off it, and the quiet load's failure shows
// nothing (it used to count as "no crossing" and show a false polar day).
TEST_F(GetMoonLocationTest, AYearThatCannotBeHadLeavesNoFalsePolarState) {
  server.body("/datafile/loc_2026.csv", "gone", 404);
  ASSERT_TRUE(load(DateTime::utc(2025, 12, 31, 23, 30)));
  recompute(DateTime::utc(2025, 12, 31, 23, 30), 35.681297f, 139.76625f);
  ASSERT_TRUE(m().lastCrossings);
  const Crossings& c = *m().lastCrossings;
  EXPECT_NEAR((c.sunBefore - DateTime::utc(2025, 12, 31, 21, 55, 19)).totalSeconds(), 0, 70);
  EXPECT_NEAR((c.sunAfter - DateTime::utc(2026, 1, 1, 7, 33, 27)).totalSeconds(), 0, 70);
  EXPECT_FALSE(c.unknown.any());
  EXPECT_EQ(m().coefficients(2026), nullptr);
  EXPECT_EQ(sky.sunBar->start_txt->text, "Rise");
  EXPECT_EQ(sky.sunBar->endDate_txt->text, "1/1\n07:34");
  EXPECT_FALSE(sky.toast->activeSelf());
}

TEST_F(GetMoonLocationTest, ADateInAnotherYearLoadsThatYearThenRecomputes) {
  ASSERT_TRUE(load(DateTime::utc(2025, 10, 7)));
  recompute(DateTime::utc(2027, 6, 1, 3), 35.681297f, 139.76625f);
  ASSERT_TRUE(m().lastCrossings);
  EXPECT_TRUE(m().isFileReady);
  EXPECT_NE(m().coefficients(2027), nullptr);
  EXPECT_EQ(sky.sunBar->start_txt->text, "Rise");
  EXPECT_TRUE(sky.sunBar->startDate_txt->text.starts_with("5/31\n19:")) << sky.sunBar->startDate_txt->text;
}

}  // namespace
}  // namespace nocturo
