#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppScene.hpp"
#include "drivers/ScriptedSession.hpp"
#include "settings/SettingsKeys.hpp"
#include "listview/RecyclableItemsScrollContent.hpp"
#include "map/offline/EmbeddedStaticMapService.hpp"
#include "map/_Map.hpp"
#include "map/_googleMap.hpp"
#include "platform/Engine.hpp"
#include "core/Files.hpp"
#include "platform/Image.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiSystem.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedData.hpp"
#include "SessionPlay.hpp"

namespace nocturo {
namespace {

using nlohmann::json;

// The app's own scene on the headless back end, driven as a finger and a scripted compass
// would drive it; the place services and the static map are the embedded ones (no key, no
// network).
class MapPageSessionTest : public ::testing::Test {
 protected:
  static SessionOptions options(const std::string& dataDir, bool compass) {
    SessionOptions o = testing::shippedDataSession(dataDir);
    o.hasCompass = compass;
    return o;
  }
  explicit MapPageSessionTest(bool compass = true) : session(options(dir.path(), compass)) {}

  json play(const std::string& script) { return testing::lastDump(testing::playScript(session, script + "dump\n")); }
  const AppScene& app() const { return session.scene(); }
  const MapPage& mapPage() const { return app().mapPageParts; }
  Vector3 cameraAngles() const { return mapPage().mapCamera->localEulerAngles(); }
  // The labels of the shown list entries under a path, by entry object name.
  static std::map<std::string, std::string> entriesUnder(const json& d, const std::string& prefix) {
    std::map<std::string, std::string> found;
    for (const auto& [path, text] : d["labels"].items())
      if (path.starts_with(prefix) && path.ends_with("/Text"))
        found[path.substr(prefix.size(), path.size() - prefix.size() - 5)] = text.get<std::string>();
    return found;
  }
  // Searches the embedded gazetteer for name and picks the first place found in the city list.
  json searchAndPick(const std::string& name) {
    json d = play("tap SearchField\ntype " + name + "\ntap SearchButton\nwait 2\n");
    const auto found = entriesUnder(d, "Canvas/LocationPage/CityList/Content/");
    EXPECT_FALSE(found.empty());
    if (found.empty()) return d;
    EXPECT_NE(found.begin()->second.find(name.substr(0, 5)), std::string::npos) << found.begin()->second;
    return play("tap " + found.begin()->first + "\nwait 2.5\n");
  }

  // The shown items of the sample list cover its view from top to bottom, less the padding
  // and the gaps: recycling keeps up with the scroll.
  void expectViewFilled() {
    Engine& e = session.engine();
    const UiElement* view = e.ui().find(app().sampleList.view);
    ASSERT_TRUE(view);
    const float pixelsPerUnit = view->bounds.height / app().sampleList.view->getComponent<RectTransform>()->sizeDelta.y;
    std::vector<std::pair<float, float>> spans;
    for (RectTransform* item : app().sampleList.content->items)
      if (item->gameObject().activeSelf())
        if (const UiElement* drawn = e.ui().find(&item->gameObject()))
          spans.emplace_back(drawn->bounds.y, drawn->bounds.y + drawn->bounds.height);
    const float slack = 9 * pixelsPerUnit;  // a gap of 4, or the padding of 8, and rounding
    for (float y = view->bounds.y + slack; y < view->bounds.y + view->bounds.height - slack; y += 10 * pixelsPerUnit) {
      bool covered = false;
      for (auto [low, high] : spans) covered = covered || (y >= low - slack && y <= high + slack);
      EXPECT_TRUE(covered) << "nothing shown " << y - view->bounds.y << " px above the view's bottom";
      if (!covered) return;
    }
  }

  testing::LogCapture log;
  testing::TempDir dir;
  ScriptedSession session;
};

TEST_F(MapPageSessionTest, PickMapModesShareAndTheSampleList) {
  // A place picked in the city list opens the map page and turns the globe to it.
  play("now 2025-06-21T03:00:00Z\n");
  json d = searchAndPick("Tromsø");
  EXPECT_EQ(d["page"], "map");
  const float lat = d["place"]["lat"].get<float>();
  const std::string address = d["place"]["address"].get<std::string>();
  EXPECT_NEAR(lat, 69.65f, 0.05f);
  EXPECT_NEAR(mapPage().earthBase->localEulerAngles().z, 90 - lat, 1e-3);
  EXPECT_TRUE(mapPage().mapCamera->activeSelf());

  // The static map, drawn by the embedded service for the page's own request.
  _googleMap& staticMap = *mapPage().staticMap;
  EXPECT_FALSE(staticMap.isMap);
  play("tap RefreshMapButton\nwait 0.5\n");
  for (int i = 0; i < 20 && !staticMap.isMap; ++i) play("wait 0.5\n");
  ASSERT_TRUE(staticMap.isMap);
  EXPECT_EQ(staticMap.qs, "key=&") << "no key";
  EXPECT_TRUE(staticMap.requestUrl().starts_with(staticMapsEndpoint(InstallationSettings::kEmbeddedMapsHost) + "?"))
      << staticMap.requestUrl();
  auto texture = mapPage().staticMapImage->getComponent<RawImage>()->texture;
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width, 512);
  EXPECT_EQ(texture->height, 512);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < texture->rgba.size(); i += 4)
    colours.insert(texture->rgba[i] << 16 | texture->rgba[i + 1] << 8 | texture->rgba[i + 2]);
  EXPECT_GT(colours.size(), 10u) << "a drawn map, not a blank";

  // The three modes under a compass that turns from north to east.
  d = play("tap CompassButton\n");
  EXPECT_TRUE(app().map->isCompass);
  EXPECT_FALSE(d["labels"].contains("Canvas/MapPage/CompassNote")) << "a device with a compass";
  for (float h : {0.0f, 30.0f, 60.0f, 90.0f}) {
    session.headless()->sensors().setCompass(h, h);
    play("frames 1\n");
  }
  EXPECT_FLOAT_EQ(app().map->head, 90);
  EXPECT_FLOAT_EQ(app().map->head0, 60);
  EXPECT_NEAR(cameraAngles().z, 90, 1e-3);
  play("tap RotateMapButton\nframes 1\n");
  EXPECT_EQ(app().map->typeCompass, 2);
  EXPECT_NEAR(cameraAngles().z, 0, 1e-3);
  play("tap StaticMapButton\nframes 1\n");
  EXPECT_FALSE(app().map->isCompass);
  EXPECT_NEAR(cameraAngles().z, 90, 1e-3);

  // Share from the phase page: the capture is a real PNG in the data directory.
  d = play("drag 900 960 200 960 0.2\nwait 1\n");
  EXPECT_EQ(d["page"], "phase");
  play("tap ShareButton\n");
  auto& share = session.headless()->share();
  for (int i = 0; i < 10 && share.handOffs().empty(); ++i) play("wait 1\n");
  ASSERT_EQ(share.handOffs().size(), 1u);
  const auto& handOff = share.handOffs().back();
  EXPECT_EQ(handOff.text, "Watching the moon at " + address + " by 'Nocturo'  \r\n");
  EXPECT_EQ(handOff.url, "") << "no store page configured: no link";
  EXPECT_EQ(handOff.imagePath, Files::join(dir.path(), "moon.png"));
  auto png = Files::readText(handOff.imagePath);
  ASSERT_TRUE(png.ok());
  auto image = decodeImage(std::vector<uint8_t>(png->begin(), png->end()));
  ASSERT_TRUE(image.ok()) << image.error();
  EXPECT_GT(image->width, 0);

  // The sample list, from the info panel of the location page, flicked to its end.
  d = play("tap PlacesButton\nwait 1\ntap InfoButton\nwait 1\ntap SampleListButton\nframes 2\n");
  const std::string list = "Canvas/SampleListPanel/SampleList/Content/";
  std::set<std::string> seen;
  auto collect = [&](const json& dump) {
    const auto shown = entriesUnder(dump, list);
    EXPECT_LE(shown.size(), 7u) << "seven live items, however long the list";
    for (const auto& [entry, text] : shown) seen.insert(text);
    expectViewFilled();
  };
  collect(d);
  EXPECT_TRUE(seen.contains("1"));
  for (int i = 0; i < 30 && !seen.contains("100"); ++i) collect(play("drag 540 760 540 1160 0.1\nwait 0.5\n"));
  EXPECT_GT(seen.size(), 30u);
  EXPECT_TRUE(seen.contains("100"));
  d = play("tap CloseListButton\nframes 1\n");
  EXPECT_TRUE(entriesUnder(d, list).empty());
}

class MapPageWithoutCompassTest : public MapPageSessionTest {
 protected:
  MapPageWithoutCompassTest() : MapPageSessionTest(false) {}
};

// A desktop has no compass: the page says so, and the compass modes act on a heading that
// stays 0 — the needle unturned, the rotating map north up.
TEST_F(MapPageWithoutCompassTest, TheModesRunOnAHeadingThatNeverChanges) {
  json d = play("now 2025-06-21T03:00:00Z\ntap FavCity\nwait 2.5\n");
  EXPECT_EQ(d["page"], "map");
  EXPECT_EQ(d["labels"]["Canvas/MapPage/CompassNote"], "No compass on this device: the heading stays at north.");
  struct Mode {
    const char* button;
    int type;
  };
  for (const Mode& m : {Mode{"CompassButton", 1}, Mode{"RotateMapButton", 2}, Mode{"CompassButton", 1}}) {
    SCOPED_TRACE(m.button);
    d = play(std::string("tap ") + m.button + "\nwait 1\n");
    EXPECT_EQ(app().map->typeCompass, m.type);
    EXPECT_TRUE(app().map->isCompass);
    EXPECT_FLOAT_EQ(app().map->head, 0);
    EXPECT_NEAR(cameraAngles().z, 90, 1e-3);
    EXPECT_NEAR(angleBetween(mapPage().needle->rotation(), Quaternion::identity()), 0, 1e-3);
    EXPECT_TRUE(d["labels"].contains("Canvas/MapPage/CompassNote"));
  }
}

}  // namespace
}  // namespace nocturo
