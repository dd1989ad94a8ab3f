// The road of a typed place, played as a user would on the app's scene with no key and no
// network: the embedded place service finds the town and its zone's offset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/AppScene.hpp"
#include "app/Main.hpp"
#include "drivers/ScriptedSession.hpp"
#include "settings/SettingsKeys.hpp"
#include "drivers/SkyReport.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedData.hpp"
#include "SessionPlay.hpp"

namespace nocturo {
namespace {

using nlohmann::json;

const std::string kNewYork = "New York /United States of America";
const std::string kList = "Canvas/LocationPage/CityList/Content/";

class PlaceRoadTest : public ::testing::Test {
 protected:
  PlaceRoadTest() : session(testing::shippedDataSession(dir.path())) {}

  json play(const std::string& script) { return testing::lastDump(testing::playScript(session, script)); }
  std::vector<std::string> listed(const json& dump) const {
    std::vector<std::string> out;
    for (auto& [path, text] : dump["labels"].items())
      if (path.starts_with(kList) && path.ends_with("/Text")) out.push_back(text);
    return out;
  }
  bool favouriteShown() const { return session.scene().main->favIcon->activeSelf(); }
  StoredSettings& store() { return session.engine().settings(); }

  // The bars of the phase page must read as the sky report's run of the same components says
  // for that place, moment and offset.
  void expectBarsInLocalTime(const json& d, const DateTime& at) {
    const float zisa = d["zisa_sec"].get<float>();
    const SkyReportData sky =
        testing::shippedSky(d["place"]["lat"].get<float>(), d["place"]["lon"].get<float>(), at, zisa);
    ASSERT_TRUE(sky.ready);
    testing::expectViewerAndBars(d["labels"], sky, at, zisa);
  }

  testing::LogCapture log;
  testing::TempDir dir;
  ScriptedSession session;
};

// The favourite keeps the coordinates of the place it was set from, and a tap on it applies
// them, latitude as latitude: after another place, the favourite is New York again.
TEST_F(PlaceRoadTest, TheFavouriteAppliesTheCoordinatesItWasSetFrom) {
  json d = play("now 2026-01-15T12:00:00Z\ntap SearchField\ntype New York\nkey return\nwait 0.5\ntap " + kList +
                "cityname[1]\nwait 0.5\ntap CommonBar/FavButton\ndump\n");
  const float lat = d["place"]["lat"].get<float>(), lon = d["place"]["lon"].get<float>();
  EXPECT_NEAR(lat, 40.714f, 0.01f);
  EXPECT_NEAR(lon, -74.006f, 0.01f);
  EXPECT_EQ(store().getFloat(keys::fav_lat, 0), lat);
  EXPECT_EQ(store().getFloat(keys::fav_lon, 0), lon);
  d = play("tap CommonBar/PlacesButton\nwait 1\ntap Canvas/LocationPage/SearchField\n"
           "key backspace\nkey backspace\nkey backspace\nkey backspace\nkey backspace\nkey backspace\n"
           "key backspace\nkey backspace\ntype Sydney\nkey return\nwait 0.5\ntap " +
           kList + "cityname[1]\nwait 0.5\ndump\n");
  EXPECT_NEAR(d["place"]["lat"].get<float>(), -33.87f, 0.05f) << "another place in between";
  d = play("tap CommonBar/PlacesButton\nwait 1\ntap FavCity\nwait 0.5\ndump\n");
  EXPECT_EQ(d["place"]["address"], kNewYork);
  EXPECT_EQ(d["place"]["lat"].get<float>(), lat);
  EXPECT_EQ(d["place"]["lon"].get<float>(), lon);
  EXPECT_EQ(session.scene().main->c_lat, lat);
  EXPECT_EQ(session.scene().main->c_lon, lon);
}

TEST_F(PlaceRoadTest, TypeATownPickItAndSeeItsSkyInItsLocalTime) {
  const DateTime january = DateTime::utc(2026, 1, 15, 12);
  json d = play("now 2026-01-15T12:00:00Z\ntap SearchField\ntype New York\nkey return\nwait 0.5\ndump\n");
  EXPECT_EQ(d["page"], "location");
  const std::vector<std::string> found = listed(d);
  ASSERT_FALSE(found.empty());
  EXPECT_LE(found.size(), 3u);
  EXPECT_EQ(found.front(), kNewYork) << "best first";
  EXPECT_EQ(d["labels"].count("Indicators/Toast/ToastText"), 0u) << "the toast is down again";
  EXPECT_TRUE(log.contains("toast: Getting CityName..."));

  d = play("tap " + kList + "cityname[1]\nwait 0.5\ndump\n");
  EXPECT_EQ(d["page"], "map");
  EXPECT_EQ(d["place"]["address"], kNewYork);
  EXPECT_NEAR(d["place"]["lat"].get<float>(), 40.714f, 0.01f);
  EXPECT_NEAR(d["place"]["lon"].get<float>(), -74.006f, 0.01f);
  EXPECT_EQ(d["zisa_sec"], -18000) << "EST, from the zone lookup";
  EXPECT_EQ(d["labels"]["Canvas/CommonBar/CityName"], kNewYork);
  EXPECT_EQ(d["labels"]["Canvas/PhasePage/PlaceName"], kNewYork);
  EXPECT_EQ(d["labels"]["Canvas/CommonBar/DateViewer/HourViewer"], "07:00");
  EXPECT_FALSE(favouriteShown());
  expectBarsInLocalTime(d, january);

  // Made the favourite in January, applied again in July: its stored offset, no lookup.
  d = play("tap CommonBar/FavButton\ndump\n");
  EXPECT_TRUE(favouriteShown());
  EXPECT_EQ(store().getString(keys::fav_address, ""), kNewYork);
  EXPECT_EQ(store().getFloat(keys::fav_zisa, 0), -18000);
  const DateTime july = DateTime::utc(2026, 7, 15, 12);
  d = play("now 2026-07-15T12:00:00Z\ntap CommonBar/PlacesButton\nwait 1\ndump\n");
  EXPECT_EQ(d["page"], "location");
  EXPECT_EQ(d["labels"]["Canvas/LocationPage/FavCity/Text"], kNewYork);
  d = play("tap FavCity\nwait 0.5\ntap CommonBar/NowButton\nwait 0.5\ndump\n");
  EXPECT_EQ(d["page"], "map");
  EXPECT_EQ(d["target_time"], formatIso8601(july));
  EXPECT_TRUE(favouriteShown());
  EXPECT_EQ(d["zisa_sec"], -14400) << "the favourite's zone in July, with no lookup: summer time";
  EXPECT_EQ(store().getString(keys::fav_zone, ""), "America/New_York");
  expectBarsInLocalTime(d, july);

  // A favourite whose name differs only in case is another place: the lookup runs.
  store().setString(keys::fav_address, "NEW YORK /UNITED STATES OF AMERICA");
  d = play("tap CommonBar/PlacesButton\nwait 1\ntap " + kList + "cityname[1]\nwait 0.5\ndump\n");
  EXPECT_EQ(d["place"]["address"], kNewYork);
  EXPECT_FALSE(favouriteShown());
  EXPECT_EQ(d["zisa_sec"], -14400) << "EDT, from the zone lookup at the July present";
  expectBarsInLocalTime(d, july);
}

TEST_F(PlaceRoadTest, ANameWithNoMatchAndAccentsEitherWay) {
  struct Case {
    const char* typed;
    std::string first;
  };
  const Case cases[] = {
      {"Sao Paulo", "São Paulo /Brazil"},
      {"SÃO PAULO", "São Paulo /Brazil"},
      {"Xyzzyqwv", "No City Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The search button as well as return; the field is emptied by backspaces first.
    std::string script = "tap SearchField\n";
    for (int i = 0; i < 12; ++i) script += "key backspace\n";
    script += std::string("type ") + c.typed + "\nframes 1\ntap SearchButton\nwait 0.5\ndump\n";
    const json d = play(script);
    const std::vector<std::string> found = listed(d);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), c.first);
    if (c.first == "No City Found") {
      EXPECT_EQ(found.size(), 1u);
    }
  }
}

// The search takes the field's text as edited, not what its label shows: the hint while it
// is empty, and nothing of a word cut away.
TEST_F(PlaceRoadTest, TheSearchTakesTheEditedTextOfTheField) {
  json d = play("tap SearchField\ndump\n");
  EXPECT_EQ(d["labels"]["Canvas/LocationPage/SearchField"], "City name");
  d = play("key return\nwait 0.5\ndump\n");
  EXPECT_EQ(listed(d), (std::vector<std::string>{"No City Found"})) << "an empty field finds nothing";

  d = play("tap SearchField\ntype Paris France\nkey ctrl+a\nkey ctrl+x\ntype New York\n"
           "key home\nkey shift+right\nkey ctrl+c\nkey end\nkey escape\nwait 0.5\ndump\n");
  EXPECT_EQ(d["labels"]["Canvas/LocationPage/SearchField"], "New York");
  EXPECT_EQ(session.engine().clipboard().text(), "N");
  EXPECT_EQ(listed(d), (std::vector<std::string>{"No City Found"})) << "Escape does not search";
  d = play("tap SearchButton\nwait 0.5\ndump\n");
  ASSERT_FALSE(listed(d).empty());
  EXPECT_EQ(listed(d).front(), kNewYork);
}

}  // namespace
}  // namespace nocturo
