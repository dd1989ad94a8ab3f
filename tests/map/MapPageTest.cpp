#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/AppScene.hpp"
#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "app/SkyScene.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "map/MapPageScene.hpp"
#include "map/_Map.hpp"
#include "map/_MapMoonSun.hpp"
#include "map/_googleMap.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedData.hpp"
#include "ui/UI_script.hpp"
#include "ui/_CityName.hpp"

namespace nocturo {
namespace {

constexpr float kPi = 3.14159265f;
float degrees(float r) { return r * 180 / kPi; }
float wrap360(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }
// Difference of two angles, degrees, in [0, 180].
float angleApart(float a, float b) {
  const float d = std::fabs(wrap360(a) - wrap360(b));
  return std::min(d, 360 - d);
}

class MapPageTest : public testing::EngineFixture {
 protected:
  MapPageTest() {
    backend_.clock().set(DateTime::utc(2025, 6, 21, 3));
    sky = composeSkyScene(engine(), "file://" + testing::shippedDataDir() + "/");
    const _getMoonLocation& m = *sky.moonLocation;
    page = composeMapPage(engine(), {sky.scripts, nullptr, nullptr, sky.main->earth, m.moon_main, m.sun_main, m.moon_map,
                                     m.sun_map, m.moon_map_rise, m.moon_map_set, m.sun_map_rise, m.sun_map_set},
                          {"https://places.nocturo.invalid/maps/api/staticmap", "", true});
    frames(1);
  }
  _Map& map() { return *page.map; }
  Vector3 cameraAngles() { return page.mapCamera->localEulerAngles(); }
  void pick(float lat, float lon) {
    engine().settings().setFloat(keys::c_lat, lat);
    engine().settings().setFloat(keys::c_lon, lon);
  }

  SkyScene sky;
  MapPage page;
};

TEST_F(MapPageTest, StartsInTheStaticModeWithTheSensorsOn) {
  EXPECT_TRUE(backend_.sensors().gyroscopeEnabled());
  EXPECT_TRUE(backend_.sensors().compassEnabled());
  EXPECT_TRUE(backend_.sensors().locationStarted());
  EXPECT_EQ(map().typeCompass, 0);
  EXPECT_FALSE(map().isCompass);
  EXPECT_TRUE(map().offCompass->activeSelf());
  EXPECT_FALSE(map().onCompass->activeSelf());
  EXPECT_EQ(map().button_staticMap->color, map().activeColor);
  EXPECT_EQ(map().button_compass->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(map().button_rotateMap->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(page.mapCamera->activeSelf());
  map().initPage();
  EXPECT_TRUE(page.mapCamera->activeSelf());
  map().leavePage();
  EXPECT_FALSE(page.mapCamera->activeSelf());
  EXPECT_FALSE(page.compassNote->activeSelf());
}

// The globe turns so that the place is at its top, the carrier ends 63 below the origin, and
// the markers below the bodies point along the stored azimuths. The rows marked "app" run in
// the app's own scene, the place picked from an entry of the city list, which opens the map
// page and recomputes the sky through the time-zone lookup.
struct PlaceCase {
  std::string name;
  float lat, lon;
  bool inApp = false;
};

void expectTurnedTo(Engine& engine, const MapPage& page, const PlaceCase& p) {
  EXPECT_NEAR(angleApart(page.earth->localEulerAngles().y, p.lon), 0, 1e-3);
  EXPECT_NEAR(page.earthBase->localEulerAngles().z, 90 - p.lat, 1e-3);
  const Vector3 base = page.earthBase->position();
  EXPECT_NEAR(base.y, -63, 1e-4);
  EXPECT_NEAR(base.x, 0, 1e-4);
  // The globe point that now stands on top, read in the globe's own frame (polar axis y,
  // prime meridian +x, east +z), is the place.
  const Vector3 top = page.earth->rotation().inverse() * Vector3{0, 1, 0};
  EXPECT_NEAR(degrees(std::asin(top.y)), p.lat, 2e-3);
  if (std::fabs(p.lat) < 89) {
    EXPECT_NEAR(angleApart(degrees(std::atan2(top.z, top.x)), p.lon), 0, 2e-3);
  }
  EXPECT_NEAR(page.earth->position().y, -63, 1e-4);  // the centre 63 below the place

  const float moonA = engine.settings().getFloat(keys::moon_A, -1);
  const float sunA = engine.settings().getFloat(keys::sun_A, -1);
  for (auto [marker, azimuth] : {std::pair{page.moonSun->moon_map, moonA}, std::pair{page.moonSun->sun_map, sunA}}) {
    // Each arrow stands at the place and points along its azimuth: north is -x and east +z
    // in the horizon frame, whatever the body's distance.
    const Vector3 m = marker->position();
    EXPECT_FLOAT_EQ(m.y, 0);
    EXPECT_NEAR(std::hypot(m.x, m.z), 0, 1e-4);
    const Vector3 d = marker->rotation() * Vector3{-1, 0, 0};
    EXPECT_NEAR(angleApart(degrees(std::atan2(d.z, -d.x)), azimuth), 0, 0.05f);
  }
}

TEST_F(MapPageTest, PickedPlacesAreTurnedToTheTopWithTheirBearings) {
  TaskHandle load = sky.moonLocation->startTask(sky.moonLocation->getFile(backend_.clock().utcNow()));
  ASSERT_TRUE(framesUntilWall([&] { return load.done(); }));
  ASSERT_TRUE(sky.moonLocation->isFileReady);
  const PlaceCase places[] = {{"Tokyo", 35.681297f, 139.76625f},
                              {"Quito", -0.1807f, -78.4678f},
                              {"Tromsø", 69.6496f, 18.956f},
                              {"Sydney", -33.8688f, 151.2093f},
                              {"app: Tromsø", 69.6496f, 18.956f, true},
                              {"app: Ushuaia", -54.8019f, -68.303f, true}};
  std::optional<AppScene> app;
  for (const PlaceCase& p : places) {
    SCOPED_TRACE(p.name);
    if (p.inApp) {
      if (!app) {
        recreateEngine({});
        SceneConfig config;
        config.dataServerBaseUrl = "file://" + testing::shippedDataDir() + "/";
        app = composeScene(engine(), config);
        frames(1);
        ASSERT_TRUE(framesUntilWall([&] { return engine().tasks().running() == 0; }, 30));
        ASSERT_TRUE(app->moonLocation->isFileReady);
      }
      auto& entry = *app->favCity->getComponent<_CityName>();
      entry.city_address = p.name;
      entry.city_lat = p.lat;
      entry.city_lon = p.lon;
      engine().settings().setFloat(keys::moon_A, -1);
      entry.Click();
      ASSERT_TRUE(framesUntilWall([&] { return engine().settings().getFloat(keys::moon_A, -1) >= 0; }, 10));
      EXPECT_EQ(app->ui->UIpos, 1) << "the map page";
      EXPECT_TRUE(app->mapPageParts.mapCamera->activeSelf());
    } else {
      pick(p.lat, p.lon);
      map().set_Earth_and_Cameras_pos();
      map().initPage();
      sky.main->c_lat = p.lat;
      sky.main->c_lon = p.lon;
      sky.main->pointTimePosition(backend_.clock().utcNow());
    }
    frames(200);  // the 2-second moves have ended
    const MapPage& shown = p.inApp ? app->mapPageParts : page;
    expectTurnedTo(engine(), shown, p);
    shown.staticMap->Refresh_map_moon();
    frames(130);
    const float moonA = engine().settings().getFloat(keys::moon_A, -1);
    const float sunA = engine().settings().getFloat(keys::sun_A, -1);
    EXPECT_NEAR(angleApart(shown.staticMap->map_moon->localEulerAngles().z, -moonA), 0, 1e-3);
    EXPECT_NEAR(angleApart(shown.staticMap->map_sun->localEulerAngles().z, -sunA), 0, 1e-3);
  }
}

TEST_F(MapPageTest, TheGlobeTurnsOnlyForANewPlace) {
  map().set_Earth_and_Cameras_pos();  // nothing picked: read as 0, 0
  frames(1);
  EXPECT_FALSE(engine().tweens().running(*page.earth));
  pick(90, 10);
  map().set_Earth_and_Cameras_pos();
  frames(200);
  EXPECT_NEAR(page.earthBase->localEulerAngles().z, 0, 1e-3);  // the pole needs no tilt
  page.earth->setLocalEulerAngles({0, 33, 0});
  map().set_Earth_and_Cameras_pos();
  frames(1);
  EXPECT_NEAR(page.earth->localEulerAngles().y, 33, 1e-3);
  pick(0, 10);
  map().set_Earth_and_Cameras_pos();
  frames(200);
  EXPECT_NEAR(page.earthBase->localEulerAngles().z, 90, 1e-3);
  EXPECT_FLOAT_EQ(map().lat_last, 0);
}

TEST_F(MapPageTest, ModeButtonsAndAScriptedHeadingPerMode) {
  testing::LogCapture log;
  auto press = [&](const char* name) { scene().find(name)->getComponent<Button>()->click(); };
  auto headings = [&](std::initializer_list<float> sequence, auto check) {
    for (float h : sequence) {
      backend_.sensors().setCompass(h, h + 7);
      frames(1);
      check(h);
    }
  };
  // Static map: the heading is not read; the camera keeps north up.
  press("StaticMapButton");
  headings({10, 50, 300}, [&](float) {
    EXPECT_FLOAT_EQ(map().head, 0);
    EXPECT_NEAR(cameraAngles().z, 90, 1e-4);
  });

  // Compass needle: 2 % of the way from the last heading to this one, every frame.
  press("CompassButton");
  EXPECT_TRUE(map().isCompass);
  EXPECT_TRUE(map().onCompass->activeSelf());
  EXPECT_EQ(map().button_compass->color, map().activeColor);
  EXPECT_EQ(map().button_staticMap->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  float previous = 0;
  headings({10, 20, 20, 190, 350}, [&](float h) {
    EXPECT_FLOAT_EQ(map().head0, previous);
    EXPECT_FLOAT_EQ(map().head, h);
    const float expected = wrap360(previous + 0.02f * (h - previous <= 180 ? h - previous : h - previous - 360));
    EXPECT_NEAR(angleApart(page.needle->rotation().eulerAngles().y, expected), 0, 1e-3);
    EXPECT_NEAR(cameraAngles().z, 90, 1e-4);
    previous = h;
  });

  // Rotating map: the camera rolls to 90 - heading; the needle still follows.
  press("RotateMapButton");
  EXPECT_EQ(map().button_rotateMap->color, map().activeColor);
  headings({90, 0, 45, 359}, [&](float h) { EXPECT_NEAR(angleApart(cameraAngles().z, 90 - h), 0, 1e-3); });

  // Back to the needle: the camera is reset and the needle unturned.
  press("CompassButton");
  EXPECT_NEAR(cameraAngles().z, 90, 1e-4);
  EXPECT_NEAR(angleBetween(page.needle->rotation(), Quaternion::identity()), 0, 1e-3);
  EXPECT_TRUE(log.contains("0") && log.contains("1") && log.contains("2"));
}

TEST_F(MapPageTest, StepsThroughTheModesWithoutRecolouring) {
  map().useCompass(1);
  testing::LogCapture log;
  const Color compassColour = map().button_compass->color;
  map().useCompass();
  EXPECT_EQ(map().typeCompass, 2);
  map().useCompass();
  EXPECT_EQ(map().typeCompass, 0);
  EXPECT_FALSE(map().isCompass);
  // Three presses from mode 0 come back to it.
  map().useCompass();
  map().useCompass();
  map().useCompass();
  EXPECT_EQ(map().typeCompass, 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"2", "0", "1", "2", "0"}));
  EXPECT_EQ(map().button_compass->color, compassColour);
  EXPECT_EQ(map().button_staticMap->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

// Mode 5 is taken and logged, and from then on nothing turns, though the heading is read.
TEST_F(MapPageTest, AnUnknownModeFreezesNeedleAndCamera) {
  map().useCompass(2);
  backend_.sensors().setCompass(30, 30);
  frames(1);
  const Quaternion needle = page.needle->rotation();
  const Vector3 camera = cameraAngles();
  testing::LogCapture log;
  map().useCompass(5);
  EXPECT_EQ(log.lines, std::vector<std::string>{"5"});
  EXPECT_EQ(map().typeCompass, 5);
  EXPECT_TRUE(map().isCompass);
  backend_.sensors().setCompass(120, 120);
  frames(3);
  EXPECT_FLOAT_EQ(map().head, 120);
  EXPECT_EQ(page.needle->rotation(), needle);
  EXPECT_EQ(cameraAngles(), camera);
  EXPECT_EQ(map().button_rotateMap->color, map().activeColor);
}

TEST_F(MapPageTest, WithoutACompassThePageSaysSo) {
  recreateEngine({});
  MapPage bare = composeMapPage(engine(), {}, {"https://places.nocturo.invalid/maps/api/staticmap", "", false});
  frames(1);
  EXPECT_TRUE(bare.compassNote->activeSelf());
  EXPECT_NE(bare.compassNote->getComponent<TextLabel>()->text.find("No compass"), std::string::npos);
}

}  // namespace
}  // namespace nocturo
