// The place road with no key and no network: the app's composition routes the lookups to the
// embedded place service.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/InstallationSettings.hpp"
#include "app/PlaceServices.hpp"
#include "settings/SettingsKeys.hpp"
#include "placeservices/CityListProbe.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "core/Files.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

namespace nocturo {
namespace {

TEST(InstallationSettings, MapsHostFollowsTheKey) {
  testing::TempDir dir;
  // The end of this test shows a variable winning over the file, so values exported in the shell
  // that runs the tests are cleared first.
  unsetenv("NOCTURO_MAPS_HOST");
  unsetenv("NOCTURO_API_KEY");
  unsetenv("NOCTURO_GPS");
  struct Case {
    std::string config, host;
  };
  // An explicit `maps_host` wins with or without a key; without one, a key selects the Google host
  // and no key the embedded one.
  const Case cases[] = {
      {"", InstallationSettings::kEmbeddedMapsHost},
      {"api_key = AIzaSecret\n", InstallationSettings::kGoogleMapsHost},
      {"maps_host = maps.example.test\n", "maps.example.test"},
      {"api_key = AIzaSecret\nmaps_host = maps.example.test\n", "maps.example.test"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    ASSERT_TRUE(Files::writeText(dir.file("config"), c.config));
    EXPECT_EQ(InstallationSettings::load(dir.file("config")).mapsHost, c.host);
  }
  ASSERT_TRUE(Files::writeText(dir.file("config"), "gps = 35.68, 139.77\n"));
  EXPECT_EQ(InstallationSettings::load(dir.file("config")).gps, "35.68, 139.77");
  // The file still holds "35.68, 139.77" here, so reading "1,2" proves the variable has
  // precedence. It is unset again because the environment is shared by the whole test process.
  setenv("NOCTURO_GPS", "1,2", 1);
  EXPECT_EQ(InstallationSettings::load(dir.file("config")).gps, "1,2");
  unsetenv("NOCTURO_GPS");
}

// Composes the place services and a probe of the city list on one scripts object, with the network
// reported as unreachable beforehand. Any result these tests see therefore comes from the embedded
// service.
class EmbeddedPlaceRoadTest : public testing::EngineFixture {
 protected:
  EmbeddedPlaceRoadTest() {
    backend_.sensors().setReachability(NetworkReachability::NotReachable);
    InstallationSettings installation;
    installation.mapsHost = InstallationSettings::kEmbeddedMapsHost;
    SceneObject& scripts = scene().create("Scripts");
    usr = &composePlaceServices(engine(), scripts, installation);
    cityList.compose(scene(), scripts);
    frames(1);
  }
  // Starts the lookup as a task and pumps frames until it is done. The assertion leaves only this
  // helper when the lookup takes too long; the calling test goes on, so its later expectations can
  // fail as well.
  void run(FrameTask task) {
    TaskHandle handle = usr->startTask(std::move(task));
    ASSERT_TRUE(framesUntil([&] { return handle.done(); }, 10));
  }
  std::vector<testing::CityListProbe::Entry> entries() const { return cityList.entries(); }
  testing::CityListProbe cityList;
  _getUsrLocation* usr = nullptr;
  testing::LogCapture log;
};

TEST_F(EmbeddedPlaceRoadTest, NoKeyNoNetworkStillLooksUp) {
  EXPECT_TRUE(usr->isNetConnection);  // the service needs no network
  // Typed without the accent, the name must still find the accented entry.
  run(usr->getCoord("Sao Paulo"));
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0].address, "São Paulo /Brazil");
  EXPECT_NEAR(entries()[0].lat, -23.5475f, 1e-4f);
  EXPECT_NEAR(entries()[0].lon, -46.63611f, 1e-4f);

  run(usr->getCoord("Xyzzyqwv"));
  // Still one entry: the failed search replaces the earlier result instead of adding to it.
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0].address, "-");  // "No City Found"

  run(usr->GetAddressFromGPS(47.3769f, 8.5417f));
  EXPECT_EQ(engine().settings().getString(keys::gps_address, ""), "Zurich /Canton of Zurich /CH");
  EXPECT_EQ(engine().settings().getInt(keys::address_state, 0), 1);
  EXPECT_EQ(cityList.gpsEntry(), "Zurich /Canton of Zurich /CH");

  run(usr->GetAddressFromGPS(0, -160));  // open sea: the no-result path
  // The state tells the two outcomes apart: 1 after the address found above, -1 when the position
  // has none.
  EXPECT_EQ(engine().settings().getInt(keys::address_state, 0), -1);
  ASSERT_FALSE(entries().empty());
  EXPECT_EQ(entries().back().address, "-");
}

TEST_F(EmbeddedPlaceRoadTest, OffsetsOfTheMomentTheClockSays) {
  struct Case {
    DateTime now;
    float lat, lon, zisa;
    std::string localTime;
  };
  // Each local time is the clock's moment plus the offset: 12:00 UTC with -18000 s gives 07:00,
  // with 37800 s 22:30, and with 20700 s 17:45. The first two rows share their coordinates and
  // differ only in the date, so the daylight-saving hour must come from the clock. No two offsets
  // are equal, so one left over from the previous row can't pass.
  const Case cases[] = {
      {DateTime::utc(2026, 1, 15, 12), 40.71427f, -74.00597f, -18000, "2026/01/15 07:00:00"},
      {DateTime::utc(2026, 7, 15, 12), 40.71427f, -74.00597f, -14400, "2026/07/15 08:00:00"},
      {DateTime::utc(2026, 1, 15, 12), -34.9285f, 138.6007f, 37800, "2026/01/15 22:30:00"},
      {DateTime::utc(2026, 7, 15, 12), 27.7172f, 85.324f, 20700, "2026/07/15 17:45:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.localTime);
    // Set before the lookup starts, since the offset depends on the moment asked about.
    backend_.clock().set(c.now);
    run(usr->getTimeZoon(c.lat, c.lon));
    EXPECT_EQ(engine().settings().getFloat(keys::zisa_sec, 0), c.zisa);
    EXPECT_EQ(engine().settings().getString(keys::target_loc_time, ""), c.localTime);
  }
  // Checked once after the loop, so it covers all four lookups.
  EXPECT_FALSE(log.contains("estimated"));
}

}  // namespace
}  // namespace nocturo
