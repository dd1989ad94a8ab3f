#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "app/SkyScene.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "listview/Cell.hpp"
#include "listview/RecyclableItemsScrollContent.hpp"
#include "listview/SampleListScene.hpp"
#include "map/offline/EmbeddedMapsHost.hpp"
#include "map/MapPageScene.hpp"
#include "map/_Map.hpp"
#include "map/_googleMap.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/UiControls.hpp"
#include "share/ShareScene.hpp"
#include "share/_Share.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// One headless session over the composed pieces: a place is picked, the map page opens and
// loads its offline map from the reserved host answered in process (no key, no network), the
// three modes run on a scripted compass, the screen is shared, and the sample list is
// scrolled to its end.
class MapSessionTest : public testing::EngineFixture {
 protected:
  MapSessionTest() {
    serveEmbeddedMaps(engine().web(), "places.nocturo.invalid");
    backend_.clock().set(DateTime::utc(2025, 6, 21, 3));
    sky = composeSkyScene(engine(), "file://" + testing::shippedDataDir() + "/");
    SceneObject& canvas = scene().create("MainCanvas");
    page = composeMapPage(engine(), {sky.scripts, nullptr, nullptr, sky.main->earth, sky.moonLocation->moon_main, sky.moonLocation->sun_main},
                          {"https://places.nocturo.invalid/maps/api/staticmap", "", true});
    share = composeShare(engine(), &canvas, "");
    list = composeSampleList(engine(), &canvas, SampleList::Simple);
    frames(1);
  }
  void press(const std::string& name) { scene().find(name)->getComponent<Button>()->click(); }

  SkyScene sky;
  MapPage page;
  ShareScene share;
  SampleListScene list;
};

TEST_F(MapSessionTest, PickMapModesShareAndScroll) {
  TaskHandle load = sky.moonLocation->startTask(sky.moonLocation->getFile(backend_.clock().utcNow()));
  ASSERT_TRUE(framesUntilWall([&] { return load.done(); }));

  // The pick, as a city entry stores it, and the recomputation it leads to.
  const float lat = 69.6496f, lon = 18.956f;
  engine().settings().setFloat(keys::c_lat, lat);
  engine().settings().setFloat(keys::c_lon, lon);
  engine().settings().setString(keys::c_address, "Tromsø /Troms /NO");
  sky.main->c_lat = lat;
  sky.main->c_lon = lon;
  sky.main->pointTimePosition(backend_.clock().utcNow());

  // The map page opens.
  page.map->set_Earth_and_Cameras_pos();
  page.map->initPage();
  frames(150);
  EXPECT_NEAR(page.earthBase->localEulerAngles().z, 90 - lat, 1e-3);

  // The offline map, drawn in process for the page's request.
  press("RefreshMapButton");
  ASSERT_TRUE(framesUntilWall([&] { return page.staticMap->isMap; }));
  EXPECT_EQ(page.staticMap->past_loc, "69.6496,18.956");
  auto texture = page.staticMapImage->getComponent<RawImage>()->texture;
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width, 512);
  std::set<uint8_t> reds;
  for (size_t i = 0; i < texture->rgba.size(); i += 4) reds.insert(texture->rgba[i]);
  EXPECT_GT(reds.size(), 10u);
  frames(130);  // the moon's marker turns over 2 s
  EXPECT_NEAR(page.staticMap->map_moon->localEulerAngles().z,
              std::fmod(360 - engine().settings().getFloat(keys::moon_A, 0), 360.0f), 0.5f);

  // The three modes on a compass that turns from north to east.
  press("CompassButton");
  for (float h : {0.0f, 30.0f, 60.0f, 90.0f}) {
    backend_.sensors().setCompass(h, h);
    frames(1);
  }
  EXPECT_FLOAT_EQ(page.map->head, 90);
  press("RotateMapButton");
  backend_.sensors().setCompass(90, 90);
  frames(1);
  EXPECT_NEAR(page.mapCamera->localEulerAngles().z, 0, 1e-3);
  press("StaticMapButton");
  EXPECT_NEAR(page.mapCamera->localEulerAngles().z, 90, 1e-3);

  // Share: a real PNG and the place's text.
  press("ShareButton");
  ASSERT_TRUE(framesUntil([&] { return !backend_.share().handOffs().empty(); }, 120));
  const auto& handOff = backend_.share().handOffs().back();
  EXPECT_EQ(handOff.text, "Watching the moon at Tromsø /Troms /NO by 'Nocturo'  \r\n");
  EXPECT_EQ(handOff.url, "") << "no store page configured: no link";
  auto png = Files::readText(handOff.imagePath);
  ASSERT_TRUE(png.ok());
  EXPECT_TRUE(decodeImage(std::vector<uint8_t>(png->begin(), png->end())).ok());

  // The sample list, scrolled to its end.
  auto* rect = list.content->gameObject().getComponent<RectTransform>();
  std::set<std::string> seen;
  for (float y = 0; y <= rect->sizeDelta.y; y += 250) {
    rect->anchoredPosition.y = y;
    frames(1);
    for (RectTransform* item : list.content->items)
      if (item && item->gameObject().activeSelf()) seen.insert(item->gameObject().getComponent<Cell>()->text->text);
  }
  EXPECT_TRUE(seen.contains("1"));
  EXPECT_TRUE(seen.contains("100"));
}

}  // namespace
}  // namespace nocturo
