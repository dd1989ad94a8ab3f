// Static-map answers no real service sends, through the app's own scene and its keyed web
// path to a local HTTPS server: each is a failed fetch, and the picture shown before stays.
#include <gtest/gtest.h>

#include "settings/SettingsKeys.hpp"
#include "map/_googleMap.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"
#include "support/app/AppFixture.hpp"
#include "support/HostilePictures.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {
namespace {

using testing::TestHttpsServer;

const std::string kKey = "AIzaSyHostileMapKey0123456789abcdefghij";
const std::string kStaticMap = "/maps/api/staticmap";

class HostileStaticMapTest : public testing::AppFixture {
 protected:
  HostileStaticMapTest() {
    web = TestHttpsServer::trustingOptions(5000);
    const std::string host = server.baseUrl().substr(8, server.baseUrl().size() - 9);  // "127.0.0.1:port"
    server.body("/maps/api/timezone/json", R"({"dstOffset":0,"rawOffset":32400,"status":"OK"})");
    run(defaultNow(), [&](SceneConfig& c) {
      c.installation.mapsHost = host;
      c.installation.apiKey = kKey;
    });
    click("FavCity");
    wait(0.5);
    settle();
  }
  // A refresh for a place of its own, so that a request goes out, answered with `body`.
  void refreshWith(const std::vector<uint8_t>& body, float lat) {
    server.route(kStaticMap, {200, testing::asText(body), "image/png"});
    engine().settings().setFloat(keys::c_lat, lat);
    const int before = server.hits(kStaticMap);
    click("RefreshMapButton");
    framesUntilWall([&] { return server.hits(kStaticMap) > before && engine().tasks().running() == 0; });
    settle();
  }
  std::shared_ptr<const Image> shown() { return app.mapPageParts.staticMapImage->getComponent<RawImage>()->texture; }

  TestHttpsServer server;
};

TEST_F(HostileStaticMapTest, ARefusedPictureIsAFailedFetchAndThePreviousOneStays) {
  const Image good = testing::gradient(512, 512);
  refreshWith(*encodePng(good), 35.5f);
  ASSERT_TRUE(app.mapPageParts.staticMap->isMap);
  const std::shared_ptr<const Image> first = shown();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->rgba, good.rgba);

  struct Case {
    std::string what;
    std::vector<uint8_t> body;
    std::string logged;
  };
  const Case cases[] = {
      {"16-bit PPM", testing::hostilePpm(), "GetMapError@Geo:cannot decode image: not a PNG or JPEG picture"},
      {"JPEG with a bogus Huffman table", testing::hostileJpeg(), "GetMapError@Geo:cannot decode image: Bogus Huffman table"},
      {"PNG bomb", testing::pngBomb(256u << 20), "GetMapError@Geo:cannot decode image: its data inflates beyond"},
  };
  float lat = 36;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.lines.clear();
    refreshWith(c.body, lat += 0.5f);
    EXPECT_FALSE(app.mapPageParts.staticMap->isMap);
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_EQ(shown(), first) << "the picture shown before stays";
    for (const std::string& line : log.lines) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
  }
  // The service mends: the next refresh, for the same place, fetches again and shows it.
  const Image jpegPicture = testing::gradient(256, 256);
  refreshWith(testing::jpegOf(jpegPicture), lat);
  EXPECT_TRUE(app.mapPageParts.staticMap->isMap);
  ASSERT_TRUE(shown());
  EXPECT_EQ(shown()->width, 256);
}

}  // namespace
}  // namespace nocturo
