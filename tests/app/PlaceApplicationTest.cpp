#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "support/app/AppFixture.hpp"
#include "support/TestHttpsServer.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

using testing::TestHttpsServer;

class PlaceApplicationTest : public testing::AppFixture {
 protected:
  StoredSettings& store() { return engine().settings(); }
  void pick(const char* name, float lat, float lon) {
    store().setFloat(keys::c_lat, lat);
    store().setFloat(keys::c_lon, lon);
    store().setString(keys::c_address, name);
  }
  // A successful time-zone reply with the offset in seconds: `zone(7200)` stands for two hours
  // ahead of UTC.
  static std::string zone(int rawOffset) {
    return R"({"dstOffset":0,"rawOffset":)" + std::to_string(rawOffset) + R"(,"status":"OK"})";
  }
};

TEST_F(PlaceApplicationTest, TheDefaultPlaceUntilACityIsPicked) {
  run();
  log.lines.clear();
  app.main->TargetPosition();
  settle();
  EXPECT_TRUE(log.contains("TergetPosition1"));
  EXPECT_TRUE(log.contains("_targetPosition"));
  EXPECT_EQ(app.main->c_address, "Tokyo, Japan");
  EXPECT_FLOAT_EQ(app.main->c_lat, 35.681297f);
  EXPECT_FLOAT_EQ(app.main->c_lon, 139.76625f);
  EXPECT_FALSE(app.main->favIcon->activeSelf()) << "the stored favourite's name is empty";
  EXPECT_FLOAT_EQ(store().getFloat(keys::zisa_sec, 0), 32400) << "looked up";
  EXPECT_FLOAT_EQ(app.main->c_zisa_sec, 32400);
  EXPECT_FALSE(app.toast->activeSelf());
}

// A second pick while the first one's time-zone answer is still on its way (the map page is
// still opening): the place shown last keeps its own offset, whichever answer comes last.
TEST_F(PlaceApplicationTest, AQuickSecondPickKeepsItsOwnOffset) {
  TestHttpsServer server;
  web = TestHttpsServer::trustingOptions(5000);
  const std::string host = server.baseUrl().substr(8, server.baseUrl().size() - 9);  // "127.0.0.1:port"
  run(defaultNow(), [&](SceneConfig& c) {
    c.installation.mapsHost = host;
    c.installation.apiKey = "test-key";
  });
  TestHttpsServer::Route slow{200, zone(3600), "application/json"};
  // The delay keeps this answer pending while the second pick is made and answered, so the older
  // reply can arrive last.
  slow.delayMs = 400;
  server.route("/maps/api/timezone/json", slow);
  pick("Paris, France", 48.8566f, 2.3522f);
  app.main->TargetPosition();
  frames(3);
  server.route("/maps/api/timezone/json", {200, zone(7200), "application/json"});
  pick("Helsinki, Finland", 60.1699f, 24.9384f);
  app.main->TargetPosition();
  settle();
  EXPECT_EQ(server.hits("/maps/api/timezone/json"), 2);
  EXPECT_EQ(app.main->c_address, "Helsinki, Finland");
  EXPECT_FLOAT_EQ(store().getFloat(keys::zisa_sec, 0), 7200);
  EXPECT_FLOAT_EQ(app.main->c_zisa_sec, 7200);
  EXPECT_EQ(text("CommonBar/CityName"), "Helsinki, Finland");
  // With the first pick's 3600 this would read an hour less, "02:00".
  EXPECT_EQ(text("CommonBar/DateViewer/HourViewer"), "03:00");
}

}  // namespace
}  // namespace nocturo
