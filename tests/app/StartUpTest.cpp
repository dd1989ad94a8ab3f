#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/UiControls.hpp"
#include "support/app/AppFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/Printers.hpp"
#include "ui/UI_script.hpp"
#include "ui/_CityName.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {
namespace {

class StartUpTest : public testing::AppFixture {
 protected:
  StoredSettings& store() { return engine().settings(); }
  size_t listEntries() { return app.cityListContent->children().size(); }
};

TEST_F(StartUpTest, FirstRunOnAnEmptyStore) {
  compose();
  frames(1);
  // The file is on its way: the indicators say so.
  EXPECT_TRUE(app.loading->activeSelf());
  EXPECT_TRUE(app.toast->activeSelf());
  EXPECT_EQ(app.ui->toastText(), "Initializing...");
  settle();

  EXPECT_TRUE(app.moonLocation->isFileReady);
  EXPECT_FALSE(app.toast->activeSelf());
  EXPECT_FALSE(app.loading->activeSelf());
  EXPECT_FLOAT_EQ(store().getFloat(keys::zisa_sec, -1), 0);
  EXPECT_EQ(app.main->target_time, defaultNow());
  EXPECT_FALSE(app.moonLocation->lastCrossings) << "nothing is computed before a place or moment is chosen";
  EXPECT_EQ(app.ui->UIpos, 0);
  EXPECT_FALSE(app.commonBar->activeSelf());
  EXPECT_TRUE(object("GpsChecker").activeSelf()) << "the location service is off on the headless device";
  EXPECT_EQ(listEntries(), 0u);
  for (const char* entry : {"FavCity", "GpsCity"}) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(text(std::string(entry) + "/Text"), "e.g. Tokyo, Japan");
    auto* city = object(entry).getComponent<_CityName>();
    EXPECT_FLOAT_EQ(city->city_lat, 35.681297f);
    EXPECT_FLOAT_EQ(city->city_lon, 139.76625f);
  }
  // The panels have slid to where the first page wants them.
  EXPECT_EQ(app.locationPage->position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(app.phasePage->position(), config.base_hide_offset);
  EXPECT_EQ(app.mapPage->position(), config.map_hide_offset);
  EXPECT_EQ(app.infoPanel->position(), config.info_hide_offset);

  // The GPS entry has no place before a fix: a tap on it picks nothing.
  click("GpsCity");
  wait(0.25);
  EXPECT_EQ(app.ui->UIpos, 0);
  EXPECT_EQ(store().getString(keys::c_address, "-"), "-");
  // Picking the favourite entry's hint applies the default place under its own name.
  click("FavCity");
  wait(0.25);
  EXPECT_EQ(store().getString(keys::c_address, ""), "Tokyo, Japan");
  EXPECT_EQ(app.ui->UIpos, 1);
  EXPECT_EQ(app.main->c_address, "Tokyo, Japan");
  EXPECT_FLOAT_EQ(app.main->c_lat, 35.681297f);
  EXPECT_TRUE(app.moonLocation->lastCrossings);
}

TEST_F(StartUpTest, ASecondRunOffersThePreviousPickWithOffsetZeroUntilApplied) {
  // A favourite stored by an earlier run, with the offset its lookup found.
  run();
  // Written straight into the store while the app is running; RefreshFavCity() then brings them
  // into the entry before the click.
  store().setString(keys::fav_address, "Tokyo, Japan");
  store().setFloat(keys::fav_zisa, 32400);
  app.cityList->RefreshFavCity();
  click("FavCity");
  wait(0.25);
  EXPECT_FLOAT_EQ(store().getFloat(keys::zisa_sec, 0), 32400);
  EXPECT_EQ(text("CommonBar/DateViewer/DateViewer"), "2025/10/07");
  // The moment is 01:00 UTC, and 32400 s are 9 h, so the label reads 10:00.
  EXPECT_EQ(text("CommonBar/DateViewer/HourViewer"), "10:00");

  run(DateTime::utc(2025, 10, 8, 1));
  // The offset starts again at 0 although the store still knows the earlier pick.
  EXPECT_FLOAT_EQ(store().getFloat(keys::zisa_sec, -1), 0);
  ASSERT_EQ(listEntries(), 1u);
  SceneObject& previous = *app.cityListContent->children().front();
  EXPECT_EQ(previous.findChild("Text")->getComponent<TextLabel>()->text, "Tokyo, Japan");
  // A step of the time before the place is applied shows UTC.
  backend_.input.tapKey("up");
  frames(1);
  EXPECT_EQ(text("CommonBar/DateViewer/HourViewer"), "03:00");
  click(previous);
  wait(0.25);
  EXPECT_FLOAT_EQ(store().getFloat(keys::zisa_sec, 0), 32400);
  // The key step moved 01:00 UTC to 03:00, shown with offset 0. Applying the place adds 9 h and
  // keeps the stepped moment: 12:00.
  EXPECT_EQ(text("CommonBar/DateViewer/HourViewer"), "12:00");
  EXPECT_TRUE(app.main->favIcon->activeSelf());
  EXPECT_FALSE(app.main->nonFavIcon->activeSelf());
}

TEST_F(StartUpTest, AFailedCoefficientLoadStillOpensTheLocationPageUnderTheErrorToast) {
  // The base URL points at a local path that is not there, so the load fails without a network.
  run(defaultNow(), [](SceneConfig& c) { c.dataServerBaseUrl = "file:///nowhere/nocturo/"; });
  EXPECT_FALSE(app.moonLocation->isFileReady);
  EXPECT_TRUE(app.toast->activeSelf());
  EXPECT_EQ(app.ui->toastText(), "2025");
  EXPECT_TRUE(app.loading->activeSelf());
  EXPECT_EQ(app.ui->UIpos, 0);
  EXPECT_EQ(app.locationPage->position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(app.phasePage->position(), config.base_hide_offset);
  // A pick still changes the page; there is just nothing to compute.
  click("FavCity");
  wait(0.25);
  EXPECT_EQ(app.ui->UIpos, 1);
  EXPECT_FALSE(app.moonLocation->lastCrossings);
}

TEST_F(StartUpTest, GpsAttemptOutcomes) {
  // One attempt: the sensor script and time limit that go in, then the gps_state and last toast
  // text that must come out.
  struct Case {
    const char* name;
    bool enabled;
    int waitTime;
    std::deque<LocationServiceStatus> statuses;
    int state;
    const char* toast;
  };
  using S = LocationServiceStatus;
  const Case cases[] = {
      {"no fix in time", true, 0, {S::Initializing}, -3, "Error: GPS time out"},
      {"initializing for ever", true, 2, {S::Initializing}, -3, "Error: GPS time out"},
      {"service failed", true, 120, {S::Initializing, S::Failed}, -4, "Error: Disable GPS"},
      // A fix goes on to the address of the place, which the GPS entry then offers.
      {"fix", true, 120, {S::Initializing, S::Running}, 1, "Getting CityName from GPS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before run(), because start-up already shows or hides GpsChecker by this setting.
    backend_.sensors().setLocationEnabledByUser(c.enabled);
    backend_.sensors().scriptLocationStatus(c.statuses);
    backend_.sensors().setLastLocation({51.5f, -0.12f});
    run(defaultNow(), [&](SceneConfig& config) { config.gps_wait_time = c.waitTime; });
    EXPECT_FALSE(object("GpsChecker").activeSelf());
    app.main->LoadGPS();
    // With a limit of 0 the time-out is reported before LoadGPS() returns; otherwise the attempt
    // is still open here.
    EXPECT_EQ(app.ui->toastText(), c.waitTime == 0 ? c.toast : "GPS Loading...");
    // -1 marks an attempt under way. No case expects -1, so an attempt that outlasts the 600
    // frames fails the next check.
    framesUntil([&] { return store().getInt(keys::gps_state, 0) != -1; }, 60 * 10);
    EXPECT_EQ(store().getInt(keys::gps_state, 0), c.state);
    settle();
    // toastText() still gives the last message once the toast is hidden: in the fix case this text
    // matches while the toast is inactive.
    EXPECT_EQ(app.ui->toastText(), c.toast);
    if (c.state == 1) {
      EXPECT_FLOAT_EQ(store().getFloat(keys::gps_lat, 0), 51.5f);
      EXPECT_FLOAT_EQ(store().getFloat(keys::gps_lon, 0), -0.12f);
      EXPECT_FALSE(backend_.sensors().locationStarted());
      EXPECT_EQ(store().getInt(keys::address_state, 0), 1);
      const std::string address = store().getString(keys::gps_address, "");
      EXPECT_FALSE(address.empty());
      EXPECT_EQ(text("GpsCity/Text"), address);
      EXPECT_FALSE(app.toast->activeSelf());
      EXPECT_EQ(text("GpsButton/Text"), "USE GPS");
    }
    EXPECT_EQ(app.ui->UIpos, 0);
  }
  // Off by the user: no attempt at start, the indicator shows, the rest goes on.
  backend_.sensors().setLocationEnabledByUser(false);
  run();
  EXPECT_TRUE(object("GpsChecker").activeSelf());
  EXPECT_TRUE(app.moonLocation->isFileReady);
  app.main->LoadGPS();
  // No frame runs in between, so LoadGPS() itself must set -2.
  EXPECT_EQ(store().getInt(keys::gps_state, 0), -2);
  EXPECT_EQ(app.ui->toastText(), "Please set GPS to enabled");
}

}  // namespace
}  // namespace nocturo
