#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "settings/SettingsKeys.hpp"
#include "map/GoogleMap.hpp"
#include "map/offline/StaticMapDrawing.hpp"
#include "map/_googleMap.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {
namespace {

using testing::TestHttpsServer;

constexpr const char* kPath = "/maps/api/staticmap";
constexpr const char* kKey = "AIzaTestKeyTestKeyTestKeyTestKeyTestKe";

// Draws a real map and encodes it, so the component has a true PNG to decode. Size times scale
// gives the pixels: pngOf(300, 2) is 600 wide.
std::string pngOf(int size, int scale = 1) {
  StaticMapRequest r;
  r.lat = 35.6813f, r.lon = 139.7663f, r.size = size, r.scale = scale;
  auto png = encodePng(drawStaticMap(r, {{"Tokyo", 35.6895f, 139.6917f, 8'336'599}}, nullptr));
  return {png->begin(), png->end()};
}

class GoogleMapTest : public testing::EngineFixture {
 protected:
  GoogleMapTest() {
    recreateEngine(TestHttpsServer::trustingOptions(5000));
    server.route(kPath, {200, pngOf(512), "image/png"});
    SceneObject& mapObject = scene().create("StaticMap");
    raw = &mapObject.addComponent<RawImage>();
    gm = &mapObject.addComponent<_googleMap>();
    gm->map = &mapObject;
    gm->map_moon = &scene().create("MapMoon", &mapObject);
    gm->map_sun = &scene().create("MapSun", &mapObject);
    gm->needle = &scene().create("MapNeedle", &mapObject);
    gm->onCompass = &scene().create("On");
    gm->offCompass = &scene().create("Off");
    gm->google_mapAPI_path = server.baseUrl() + "maps/api/staticmap";
    gm->api_key.key = kKey;
    gm->autoLocateCenter = false;
    setPlace(35.681297f, 139.76625f);
    frames(1);
  }
  void setPlace(float lat, float lon) {
    // The place reaches the component through the settings, not through its fields. 35.681297 and
    // 139.76625 appear in the query as 35.6813 and 139.7663, rounded to four decimals.
    engine().settings().setFloat(keys::c_lat, lat);
    engine().settings().setFloat(keys::c_lon, lon);
  }
  bool refreshAndWait(int expectedHits) {
    gm->Refresh_map();
    // expectedHits counts from the start of the test, not from this call. A counted hit shows only
    // that the request arrived, so the running tasks must also drop to zero before the answer has
    // been used. The result is false if neither happens in time.
    return framesUntilWall([&] { return server.hits(kPath) >= expectedHits && engine().tasks().running() == 0; });
  }

  TestHttpsServer server;
  RawImage* raw = nullptr;
  _googleMap* gm = nullptr;
};

TEST_F(GoogleMapTest, SendsTheQueryInItsOrder) {
  struct Case {
    std::string what;
    bool autoLocate, doubleResolution;
    MapType type;
    std::string query;
  };
  const std::string key = std::string("key=") + kKey + "&";
  // Auto-location drops both centre and zoom, which leaves two ampersands in a row after the key.
  // Doubling changes the scale and leaves the size at 512x512.
  const Case cases[] = {
      {"centred", false, false, MapType::RoadMap, key + "center=35.6813,139.7663&zoom=10&size=512x512&scale=1&maptype=roadmap&sensor=false"},
      {"auto-located", true, false, MapType::RoadMap, key + "&size=512x512&scale=1&maptype=roadmap&sensor=false"},
      {"double", false, true, MapType::Satellite, key + "center=35.6813,139.7663&zoom=10&size=512x512&scale=2&maptype=satellite&sensor=false"},
      {"hybrid", false, false, MapType::Hybrid, key + "center=35.6813,139.7663&zoom=10&size=512x512&scale=1&maptype=hybrid&sensor=false"},
      {"terrain", false, false, MapType::Terrain, key + "center=35.6813,139.7663&zoom=10&size=512x512&scale=1&maptype=terrain&sensor=false"},
  };
  int sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gm->autoLocateCenter = c.autoLocate;
    gm->doubleResolution = c.doubleResolution;
    gm->mapType = c.type;
    gm->isMap = false;  // so every case sends
    ASSERT_TRUE(refreshAndWait(++sent));
    ASSERT_EQ(server.targets(kPath).size(), static_cast<size_t>(sent));
    // The whole target is compared, so the order of the parameters counts as well as their values.
    EXPECT_EQ(server.targets(kPath).back(), std::string(kPath) + "?" + c.query);
  }
}

TEST_F(GoogleMapTest, ShowsTheDecodedPictureAndFetchesOncePerPlace) {
  testing::LogCapture log;
  engine().settings().setFloat(keys::moon_A, 90);
  engine().settings().setFloat(keys::sun_A, 200);
  ASSERT_TRUE(refreshAndWait(1));
  ASSERT_TRUE(raw->texture);
  EXPECT_EQ(raw->texture->width, 512);
  EXPECT_EQ(raw->texture->height, 512);
  EXPECT_TRUE(gm->isMap);
  EXPECT_EQ(gm->past_loc, "35.6813,139.7663");
  EXPECT_TRUE(log.contains("moon_A:90 sun_A:200"));
  frames(130);
  // The markers turn against the stored angles: 360 - 90 = 270 for the moon and 360 - 200 = 160
  // for the sun. The 130 frames give the eased turn time to end.
  EXPECT_NEAR(gm->map_moon->localEulerAngles().z, 270, 1e-3);
  EXPECT_NEAR(gm->map_sun->localEulerAngles().z, 160, 1e-3);

  // Same place again: the markers turn (the sun at once, the moon over 2 s), nothing is sent.
  const auto shown = raw->texture;
  engine().settings().setFloat(keys::moon_A, 10);
  engine().settings().setFloat(keys::sun_A, 20);
  gm->Refresh_map();
  EXPECT_NEAR(gm->map_sun->localEulerAngles().z, 340, 1e-3);
  frames(60);
  // On its way from 270 to 350 the moon must be in the last 10 degrees after 60 frames; the next
  // 70 let it finish.
  EXPECT_GT(gm->map_moon->localEulerAngles().z, 340);
  frames(70);
  EXPECT_NEAR(gm->map_moon->localEulerAngles().z, 350, 1e-3);
  // Still the one request from the first refresh, and the same texture.
  EXPECT_EQ(server.hits(kPath), 1);
  EXPECT_EQ(raw->texture, shown);

  // Another place: a new picture.
  setPlace(-0.1807f, -78.4678f);
  ASSERT_TRUE(refreshAndWait(2));
  EXPECT_EQ(gm->past_loc, "-0.1807,-78.4678");
  EXPECT_NE(raw->texture, shown);
}

// Whatever the body, a failure keeps the picture shown before and asks again next time.
TEST_F(GoogleMapTest, AnAnswerThatIsNoPictureLeavesThePreviousOneAndIsAskedAgain) {
  ASSERT_TRUE(refreshAndWait(1));
  const auto shown = raw->texture;
  ASSERT_TRUE(shown);
  const std::string png = pngOf(64);
  std::string huge = png;
  for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = static_cast<char>((30'000u >> (24 - 8 * i)) & 0xFF);
  std::string oversized = pngOf(300, 2);  // 600 pixels where at most 512 were asked for
  struct Case {
    std::string what;
    TestHttpsServer::Route route;
    std::string logged;
  };
  const Case cases[] = {
      {"html page", {200, "<html><body>We're sorry...</body></html>", "text/html"}, "GetMapError@Geo:cannot decode image"},
      {"truncated png", {200, png.substr(0, png.size() / 2), "image/png"}, "GetMapError@Geo:cannot decode image"},
      {"30000 square header", {200, huge, "image/png"}, "GetMapError@Geo:image of 30000x30000 exceeds the allowed 512x512"},
      {"larger than asked", {200, oversized, "image/png"}, "GetMapError@Geo:image of 600x600 exceeds the allowed 512x512"},
      {"service error", {403, "denied", "text/plain"}, "GetMapError@Geo:HTTP/1.1 403"},
  };
  // A new place, then the same one after each failure: every refresh asks again.
  setPlace(69.6496f, 18.956f);
  int sent = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::LogCapture log;
    server.route(kPath, c.route);
    ASSERT_TRUE(refreshAndWait(++sent));
    EXPECT_FALSE(gm->isMap);
    EXPECT_EQ(raw->texture, shown);
    EXPECT_TRUE(log.contains(c.logged)) << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_FALSE(log.contains(kKey));
  }
  server.route(kPath, {200, pngOf(512), "image/png"});
  ASSERT_TRUE(refreshAndWait(++sent));
  EXPECT_TRUE(gm->isMap);
  EXPECT_NE(raw->texture, shown);
}

// At scale 2 the picture is twice the size asked for: that is accepted, one pixel more is not.
TEST_F(GoogleMapTest, AScaleTwoPictureOfTwiceTheSizeIsTakenAndNoLarger) {
  gm->doubleResolution = true;
  server.route(kPath, {200, pngOf(512, 2), "image/png"});
  ASSERT_TRUE(refreshAndWait(1));
  EXPECT_TRUE(gm->isMap);
  ASSERT_TRUE(raw->texture);
  EXPECT_EQ(raw->texture->width, 1024);
  const auto shown = raw->texture;
  testing::LogCapture log;
  server.route(kPath, {200, pngOf(1025), "image/png"});
  setPlace(69.6496f, 18.956f);
  ASSERT_TRUE(refreshAndWait(2));
  EXPECT_FALSE(gm->isMap);
  EXPECT_EQ(raw->texture, shown);
  EXPECT_TRUE(log.contains("GetMapError@Geo:image of 1025x1025 exceeds the allowed 1024x1024"));
}

TEST_F(GoogleMapTest, CompassTogglesTheNeedleOnTheTrueHeading) {
  EXPECT_TRUE(backend_.sensors().compassEnabled());
  EXPECT_TRUE(backend_.sensors().locationStarted());
  EXPECT_FALSE(gm->onCompass->activeSelf());
  EXPECT_TRUE(gm->offCompass->activeSelf());
  // Switched on while the start's levelling still runs: the heading wins at once.
  gm->useCompass();
  EXPECT_TRUE(gm->isCompass);
  EXPECT_TRUE(gm->onCompass->activeSelf());
  backend_.sensors().setCompass(30, 25);
  frames(1);
  // The sensor was given a true heading of 30 and a magnetic one of 25, so -30 shows that the true
  // one is used. As an Euler angle it reads back as 330.
  EXPECT_FLOAT_EQ(gm->head0, -30);
  EXPECT_NEAR(gm->needle->rotation().eulerAngles().z, 330, 1e-3);
  gm->useCompass();
  frames(70);
  EXPECT_FALSE(gm->isCompass);
  EXPECT_TRUE(gm->offCompass->activeSelf());
  // A w of 1 is the rotation that turns nothing: once switched off, the needle has eased back to
  // its rest position.
  EXPECT_NEAR(gm->needle->localRotation.w, 1, 1e-6);
}

class SurfaceMapTest : public testing::EngineFixture {
 protected:
  SurfaceMapTest() {
    recreateEngine(TestHttpsServer::trustingOptions(5000));
    server.route(kPath, {200, pngOf(512), "image/png"});
    SceneObject& o = scene().create("MapSurface");
    renderer = &o.addComponent<MeshRenderer>();
    // The material has to be there before a refresh, since the picture is set as its _MainTex.
    renderer->material = std::make_shared<Material>("map");
    gm = &o.addComponent<GoogleMap>();
    gm->needle = &scene().create("Needle");
    gm->google_mapAPI_path = server.baseUrl() + "maps/api/staticmap";
    gm->autoLocateCenter = false;
    frames(1);
  }
  TestHttpsServer server;
  MeshRenderer* renderer = nullptr;
  GoogleMap* gm = nullptr;
};

TEST_F(SurfaceMapTest, PutsThePictureOnItsMaterialAndStartsNoLocation) {
  EXPECT_FALSE(backend_.sensors().locationStarted());
  EXPECT_TRUE(backend_.sensors().compassEnabled());
  gm->Refresh_map();
  // Waits for the texture itself, which comes after the request, so the server's record is
  // complete when it is read below.
  ASSERT_TRUE(framesUntilWall([&] { return renderer->material->getTexture("_MainTex") != nullptr; }));
  EXPECT_EQ(renderer->material->getTexture("_MainTex")->width, 512);
  // No place is stored in this fixture, so the centre goes out as 0,0, with no decimals added to
  // whole numbers.
  EXPECT_EQ(server.targets(kPath).back(), std::string(kPath) + "?key=&center=0,0&zoom=10&size=512x512&scale=1&maptype=roadmap&sensor=false");
}

// The magnetic heading turns the needle only past a degree of change, eased over 2 s.
TEST_F(SurfaceMapTest, NeedleFollowsTheMagneticHeadingInSteps) {
  gm->useCompass();
  struct Step {
    float magnetic;
    float head0;
  };
  // A reading is compared with the last heading taken, not with the last reading: 0.5 is within a
  // degree of 0, and 2.4 is only 0.9 from 1.5, so both are passed over. From 359 to 1 is 2 degrees
  // even across north, so it is taken.
  const Step steps[] = {{0.5f, 0}, {1.5f, 1.5f}, {2.4f, 1.5f}, {359, 359}, {1.0f, 1.0f}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.magnetic);
    backend_.sensors().setCompass(100, s.magnetic);
    frames(1);
    EXPECT_FLOAT_EQ(gm->head0, s.head0);
  }
  // Lets the last turn end. The needle stands at +1 for a heading of 1, where the other component
  // negates the heading.
  frames(130);
  EXPECT_NEAR(gm->needle->localEulerAngles().z, 1.0f, 1e-3);
}

}  // namespace
}  // namespace nocturo
