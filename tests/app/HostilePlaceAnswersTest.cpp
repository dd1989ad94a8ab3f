// Keyed answers no real service sends, through the app's own scene: the city list stays a list
// of at most three short, clean, tappable entries, and never shows the key.
#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "placeservices/PlaceText.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/UiControls.hpp"
#include "support/app/AppFixture.hpp"
#include "support/TestHttpsServer.hpp"
#include "ui/UI_script.hpp"
#include "ui/_CityName.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {
namespace {

using testing::TestHttpsServer;

const std::string kKey = "AIzaSyHostileKey0123456789abcdefghijklm";  // 39 characters
const std::string kGeocode = "/maps/api/geocode/json";
const std::string kTimeZone = "/maps/api/timezone/json";

// A result of the documented shape whose locality is `name` (JSON text, escapes allowed).
std::string cityResult(const std::string& name, int i = 0) {
  return R"({"address_components":[{"long_name":")" + name + R"(","short_name":"x","types":["locality","political"]},)" +
         R"({"long_name":"Japan","short_name":"JP","types":["country","political"]}],"formatted_address":"x",)" +
         R"("geometry":{"location":{"lat":)" + std::to_string(10 + i) + R"(,"lng":)" + std::to_string(20 + i) + "}}}";
}
std::string answer(const std::vector<std::string>& results) {
  std::string list;
  for (const std::string& r : results) list += (list.empty() ? "" : ",") + r;
  return R"({"results":[)" + list + R"(],"status":"OK"})";
}

class HostilePlaceAnswersTest : public testing::AppFixture {
 protected:
  HostilePlaceAnswersTest() {
    web = TestHttpsServer::trustingOptions(5000);
    const std::string host = server.baseUrl().substr(8, server.baseUrl().size() - 9);  // "127.0.0.1:port"
    server.body(kTimeZone, R"({"dstOffset":0,"rawOffset":32400,"status":"OK"})");
    run(defaultNow(), [&](SceneConfig& c) {
      c.installation.mapsHost = host;
      c.installation.apiKey = kKey;
    });
  }
  void search(const std::string& body) {
    server.body(kGeocode, body);
    click("SearchField");
    backend_.input.typeText("x");
    frames(1);
    click("SearchButton");
    settle();
    frames(1);  // drawn
  }
  std::vector<SceneObject*> shownEntries() {
    std::vector<SceneObject*> out;
    for (SceneObject* e : app.cityListContent->children())
      if (!scene().isDoomed(*e)) out.push_back(e);
    return out;
  }
  static std::string label(SceneObject& entry) { return entry.findChild("Text")->getComponent<TextLabel>()->text; }
  static bool clean(const std::string& text) {
    for (unsigned char c : text)
      if (c < 0x20 || c == 0x7F) return false;
    return text.find("\xC2\x9B") == std::string::npos;
  }

  TestHttpsServer server;
};

TEST_F(HostilePlaceAnswersTest, TheListStaysShortCleanAndTappable) {
  EXPECT_EQ(app.placeServices->locationUI, app.cityList) << "found on Scripts at start";
  const std::string longName(10'000, 'n');
  std::vector<std::string> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(cityResult("Town" + std::to_string(i), i));
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> labels;
  };
  const std::string cut = std::string(kMaxPlaceLabelBytes - 3, 'n') + "\xE2\x80\xA6";
  const Case cases[] = {
      {"100 results", answer(hundred), {"Town0 /Japan", "Town1 /Japan", "Town2 /Japan"}},
      {"10,000-character names", answer({cityResult(longName), cityResult(longName + "b", 1)}), {cut}},
      {"control characters", answer({cityResult("Bell\\u0007\\u001b[2J\\u009bTown\\r\\n"), cityResult("\\u0000\\t", 1)}),
       {"Bell[2JTown /Japan", " /Japan"}},
      {"the key echoed in a name", answer({cityResult("Echo " + kKey), cityResult(std::string(100, 'p') + kKey, 1),
                                           cityResult("Split AIzaSy\\u0007" + kKey.substr(6), 2)}),
       {"Echo <key> /Japan", std::string(100, 'p') + "<key> /Japan", "Split <key> /Japan"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    search(c.body);
    std::vector<SceneObject*> entries = shownEntries();
    std::vector<std::string> labels;
    for (SceneObject* e : entries) labels.push_back(label(*e));
    EXPECT_EQ(labels, c.labels);
    for (SceneObject* e : entries) {
      const std::string text = label(*e);
      EXPECT_LE(text.size(), kMaxPlaceLabelBytes);
      EXPECT_TRUE(clean(text)) << text;
      EXPECT_EQ(text.find(kKey.substr(0, 16)), std::string::npos) << text;
      EXPECT_EQ(e->getComponent<_CityName>()->city_address, text);
      const UiElement* drawn = engine().ui().find(e);
      ASSERT_NE(drawn, nullptr);
      EXPECT_FLOAT_EQ(drawn->bounds.height, engine().ui().find(app.favCity)->bounds.height) << "one line each";
    }
    EXPECT_FALSE(app.toast->activeSelf());
  }
  // The last entry of the last list still picks its place, under its clean name.
  click(*shownEntries().back());
  wait(0.25);
  settle();
  EXPECT_EQ(app.ui->UIpos, 1);
  EXPECT_EQ(app.main->c_address, "Split <key> /Japan");
  EXPECT_EQ(text("CommonBar/CityName"), "Split <key> /Japan");
  EXPECT_FLOAT_EQ(app.main->c_zisa_sec, 32400);
}

TEST_F(HostilePlaceAnswersTest, AGpsAddressThatEchoesTheKeyIsStoredAndShownWithout) {
  server.body(kGeocode, answer({cityResult("Here " + kKey)}));
  TaskHandle lookup = app.placeServices->startTask(app.placeServices->GetAddressFromGPS(35, 139));
  ASSERT_TRUE(framesUntilWall([&] { return lookup.done(); }));
  EXPECT_EQ(engine().settings().getString(keys::gps_address, ""), "Here <key> /Japan");
  EXPECT_EQ(text("GpsCity/Text"), "Here <key> /Japan");
}

}  // namespace
}  // namespace nocturo
