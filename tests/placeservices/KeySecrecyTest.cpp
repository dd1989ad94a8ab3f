// The web-API key goes out in the request and nowhere else: not in a log line, a toast, the
// progress label, an error text, a stored setting or a city-list entry.
#include <gtest/gtest.h>

#include "settings/SettingsKeys.hpp"
#include "placeservices/CannedAnswers.hpp"

namespace nocturo {
namespace {

using namespace testing;

class KeySecrecyTest : public KeyedServiceFixture {
 protected:
  // Runs the lookup while noting every toast and progress text shown on the way.
  void lookup(FrameTask task) {
    TaskHandle handle = usr->startTask(std::move(task));
    ASSERT_TRUE(framesUntilWall([&] {
      written.push_back(ui->toastText());
      written.push_back(ui->progressText());
      return handle.done();
    }));
  }
  // Everything the app wrote that a person or a file could see.
  std::vector<std::string> everything() const {
    std::vector<std::string> all = written;
    all.insert(all.end(), log.lines.begin(), log.lines.end());
    all.push_back(usr->state);
    for (SettingKey<std::string> key : {keys::gps_address, keys::target_loc_time, keys::c_address, keys::fav_address})
      all.push_back(engine_->settings().getString(key, ""));
    for (const Entry& e : entries()) all.push_back(e.address);
    return all;
  }
  void expectNoKey() const {
    size_t checked = 0;
    for (const std::string& text : everything()) {
      EXPECT_EQ(text.find(kKey), std::string::npos) << text.substr(0, 200);
      EXPECT_EQ(text.find(kKey.substr(0, 20)), std::string::npos) << text.substr(0, 200);
      ++checked;
    }
    EXPECT_GT(checked, 5u);
  }

  std::vector<std::string> written;
};

TEST_F(KeySecrecyTest, ASucceedingLookupWritesNoKey) {
  server.body(kGeocode, answer({cityResult("Chiyoda")}));
  server.body(kTimeZone, zoneAnswer(0, 32400));
  lookup(usr->GetAddressFromGPS(35.68f, 139.77f));
  lookup(usr->getCoord("Tokyo"));
  lookup(usr->getTimeZoon(35.68f, 139.77f));
  ASSERT_EQ(settings().getString(keys::gps_address, ""), "Chiyoda /Japan");
  ASSERT_EQ(settings().getFloat(keys::zisa_sec, 0), 32400);
  EXPECT_NE(lastTarget(kGeocode).find("key=" + kKey + "&"), std::string::npos);  // it did go out
  expectNoKey();
}

TEST_F(KeySecrecyTest, FailingLookupsWriteNoKeyEvenWhenTheServiceEchoesIt) {
  const std::string denied = R"({"error_message":"The provided API key )" + kKey +
                             R"( is invalid.","results":[],"status":"REQUEST_DENIED"})";
  server.body(kGeocode, denied);
  server.body(kTimeZone, denied);
  lookup(usr->GetAddressFromGPS(35.68f, 139.77f));
  lookup(usr->getCoord("Tokyo"));
  lookup(usr->getTimeZoon(35.68f, 139.77f));
  EXPECT_TRUE(log.contains("<key>"));  // the logged body had it, redacted

  server.body(kGeocode, "not json " + kKey);
  lookup(usr->getCoord("Tokyo"));
  server.body(kGeocode, kKey, 403);
  lookup(usr->GetAddressFromGPS(35.68f, 139.77f));
  EXPECT_EQ(usr->state, "NetWorkError@Geo:HTTP/1.1 403 Forbidden");
  server.route(kTimeZone, {200, "{\"x\":\"" + kKey + "\"", "application/json", 1, 0, 0, true});
  lookup(usr->getTimeZoon(35.68f, 139.77f));
  expectNoKey();
}

// A network error whose text carries the key (a redirect to a host named after it, on the
// loopback, where nothing answers) is shown and logged with the key written <key>.
TEST_F(KeySecrecyTest, TheKeyInANetworkErrorTextIsRedacted) {
  server.redirect(kTimeZone, "https://" + kKey + ".localhost:1/maps/api/timezone/json");
  lookup(usr->getTimeZoon(35.68f, 139.77f));
  EXPECT_TRUE(usr->state.starts_with("NetWorkError@TimeZoon:")) << usr->state;
  EXPECT_NE(usr->state.find("<key>"), std::string::npos) << usr->state;
  expectNoKey();
}

}  // namespace
}  // namespace nocturo
