// The GPS attempt through the composed app: the headless location service walks a scripted
// status sequence, the embedded place service names the fix, and the city list offers it.
#include <gtest/gtest.h>

#include <deque>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "platform/UiControls.hpp"
#include "support/app/AppFixture.hpp"
#include "ui/UI_script.hpp"
#include "ui/_CityName.hpp"

namespace nocturo {
namespace {

using S = LocationServiceStatus;

class GpsAcquisitionTest : public testing::AppFixture {
 protected:
  StoredSettings& store() { return engine().settings(); }
  // The toasts shown since the log was last cleared, in order.
  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    for (const std::string& line : log.lines)
      if (line.starts_with("toast: ")) out.push_back(line.substr(7));
    return out;
  }
  std::vector<std::string> listEntries() {
    std::vector<std::string> out;
    for (SceneObject* e : app.cityListContent->children())
      if (!scene().isDoomed(*e)) out.push_back(e->findChild("Text")->getComponent<TextLabel>()->text);
    return out;
  }
  Button& gpsButton() { return *object("GpsButton/Text").getComponent<Button>(); }
};

TEST_F(GpsAcquisitionTest, EveryOutcomeWithItsToastsStateAndEntries) {
  struct Case {
    const char* name;
    bool enabled;
    int waitTime;
    std::deque<S> statuses;
    LocationFix fix;
    int state;
    std::vector<std::string> toasts;
    double timedToastSeconds;  // 0: no timed toast is left up at the end
    bool opensLocationPage;
    std::string gpsEntry;      // the GPS entry's label at the end
  };
  const std::string zurich = "Zurich /Canton of Zurich /CH";
  const Case cases[] = {
      {"disabled by the user", false, 120, {S::Running}, {47.3769f, 8.5417f}, -2,
       {"GPS Loading...", "Please set GPS to enabled"}, 2, true, "e.g. Tokyo, Japan"},
      // With no time to wait, even a running service counts as too late.
      {"time-out at a wait of 0", true, 0, {S::Running}, {47.3769f, 8.5417f}, -3,
       {"GPS Loading...", "Error: GPS time out"}, 2, true, "e.g. Tokyo, Japan"},
      {"time-out after two seconds", true, 2, {S::Initializing}, {47.3769f, 8.5417f}, -3,
       {"GPS Loading...", "Error: GPS time out"}, 2, true, "e.g. Tokyo, Japan"},
      {"service failed", true, 120, {S::Initializing, S::Failed}, {47.3769f, 8.5417f}, -4,
       {"GPS Loading...", "Error: Disable GPS"}, 2, true, "e.g. Tokyo, Japan"},
      {"fix on land", true, 120, {S::Initializing, S::Running}, {47.3769f, 8.5417f}, 1,
       {"GPS Loading...", "Get your city", "Getting CityName from GPS"}, 0, false, zurich},
      // The nearest town of a fix far out at sea is no answer.
      {"fix at sea", true, 120, {S::Initializing, S::Running}, {0, -160}, 1,
       {"GPS Loading...", "Get your city", "Getting CityName from GPS"}, 0, true, "e.g. Tokyo, Japan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.sensors().stopLocation();  // as a fresh device would be
    backend_.sensors().setLocationEnabledByUser(false);  // no attempt at start
    run(defaultNow(), [&](SceneConfig& config) { config.gps_wait_time = c.waitTime; });
    ASSERT_TRUE(object("GpsChecker").activeSelf());
    backend_.sensors().setLocationEnabledByUser(c.enabled);
    backend_.sensors().scriptLocationStatus(c.statuses);
    backend_.sensors().setLastLocation(c.fix);
    // From the map page, to see which outcomes bring the location page back.
    app.ui->changeUI_Page(1);
    settle();
    const std::string place = app.main->c_address;
    log.lines.clear();

    app.main->LoadGPS();  // what the GPS button does
    EXPECT_EQ(store().getInt(keys::gps_state, 0), c.waitTime == 0 || !c.enabled ? c.state : -1);
    ASSERT_TRUE(framesUntil([&] { return store().getInt(keys::gps_state, 0) != -1; }, 60 * 10));
    EXPECT_EQ(store().getInt(keys::gps_state, 0), c.state);
    EXPECT_EQ(object("GpsChecker").activeSelf(), !c.enabled);
    if (c.timedToastSeconds > 0) {
      EXPECT_TRUE(app.toast->activeSelf());
      wait(c.timedToastSeconds - 0.1);
      EXPECT_TRUE(app.toast->activeSelf()) << "up for its two seconds";
      wait(0.2);
      EXPECT_FALSE(app.toast->activeSelf());
    }
    settle();
    EXPECT_EQ(toasts(), c.toasts);
    EXPECT_FALSE(app.toast->activeSelf());
    EXPECT_EQ(app.ui->UIpos, c.opensLocationPage ? 0 : 1);
    // A fix stops the service; a time-out leaves it started. (The map page runs it too.)
    if (c.state == 1) {
      EXPECT_FALSE(backend_.sensors().locationStarted());
    } else if (c.state == -3) {
      EXPECT_TRUE(backend_.sensors().locationStarted());
    }
    EXPECT_EQ(text("GpsCity/Text"), c.gpsEntry);
    EXPECT_EQ(app.main->c_address, place) << "a fix never changes the current place by itself";

    const bool reached = c.state == 1;
    EXPECT_EQ(store().getInt(keys::address_state, -1), reached && c.gpsEntry == zurich ? 1 : -1);
    if (reached) {
      EXPECT_FLOAT_EQ(store().getFloat(keys::gps_lat, 0), c.fix.latitude);
      EXPECT_FLOAT_EQ(store().getFloat(keys::gps_lon, 0), c.fix.longitude);
    }
    const bool unusable = reached && c.gpsEntry != zurich;
    EXPECT_EQ(text("GpsButton/Text"), unusable ? "CAN NOT USE GPS" : "USE GPS");
    EXPECT_EQ(gpsButton().interactable, !unusable);
    EXPECT_EQ(listEntries(), unusable ? std::vector<std::string>{"No City Found"} : std::vector<std::string>{});
  }
}

TEST_F(GpsAcquisitionTest, TheGpsEntryBecomesThePlaceOnlyWhenPicked) {
  backend_.sensors().setLocationEnabledByUser(true);
  backend_.sensors().scriptLocationStatus({S::Initializing, S::Running});
  backend_.sensors().setLastLocation({47.3769f, 8.5417f});
  run();  // the attempt at start
  EXPECT_EQ(store().getInt(keys::gps_state, 0), 1);
  EXPECT_EQ(text("GpsCity/Text"), "Zurich /Canton of Zurich /CH");
  EXPECT_EQ(store().getString(keys::c_address, "-"), "-");
  auto* gps = object("GpsCity").getComponent<_CityName>();
  EXPECT_FLOAT_EQ(gps->city_lat, 47.3769f);
  EXPECT_FLOAT_EQ(gps->city_lon, 8.5417f);

  click("GpsCity");
  wait(0.25);
  settle();
  EXPECT_EQ(app.ui->UIpos, 1);
  EXPECT_EQ(app.main->c_address, "Zurich /Canton of Zurich /CH");
  EXPECT_FLOAT_EQ(app.main->c_lat, 47.3769f);
  EXPECT_FLOAT_EQ(store().getFloat(keys::zisa_sec, 0), 7200) << "Zurich in October: CEST";
  EXPECT_EQ(text("CommonBar/CityName"), "Zurich /Canton of Zurich /CH");
  EXPECT_EQ(text("CommonBar/DateViewer/HourViewer"), "03:00");
}

// A second attempt while the first still waits on the service: each keeps its own countdown,
// and a button that a failed address turned off stays off.
TEST_F(GpsAcquisitionTest, OverlappingAttemptsAndAButtonThatStaysOff) {
  backend_.sensors().setLocationEnabledByUser(true);
  backend_.sensors().scriptLocationStatus({S::Initializing, S::Running});
  backend_.sensors().setLastLocation({0, -160});
  run();
  EXPECT_EQ(text("GpsButton/Text"), "CAN NOT USE GPS");
  log.lines.clear();
  click("GpsButton/Text");
  settle();
  EXPECT_TRUE(toasts().empty()) << "the button is off";

  backend_.sensors().setLastLocation({47.3769f, 8.5417f});
  app.main->LoadGPS();
  app.main->LoadGPS();
  settle();
  EXPECT_EQ(store().getInt(keys::address_state, 0), 1);
  EXPECT_EQ(text("GpsCity/Text"), "Zurich /Canton of Zurich /CH");
  EXPECT_EQ(text("GpsButton/Text"), "CAN NOT USE GPS") << "nothing turns it on again during the run";
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "toast: Getting CityName from GPS"), 2);
}

}  // namespace
}  // namespace nocturo
