// The lookups against a real HTTPS server on 127.0.0.1 that answers like the Maps web
// services: the canned bodies follow the services' documented answer shape.
#include <gtest/gtest.h>

#include "settings/SettingsKeys.hpp"
#include "placeservices/CannedAnswers.hpp"

namespace nocturo {
namespace {

using namespace testing;

class KeyedLookupTest : public testing::KeyedServiceFixture {};

TEST_F(KeyedLookupTest, RequestsCarryTheirParametersInOrder) {
  server.body(kGeocode, answer({}, "ZERO_RESULTS"));
  server.body(kTimeZone, zoneAnswer(0, 32400));
  backend_.clock().set(DateTime::utc(2024, 1, 1, 0, 0, 30, 900));
  const std::string geo = kGeocode + "?language=en&sensor=false&key=" + kKey + "&";
  struct Case {
    std::function<FrameTask()> lookup;
    std::string path, target;
  };
  const Case cases[] = {
      {[&] { return usr->GetAddressFromGPS(35.681297f, 139.76625f); }, kGeocode, geo + "latlng=35.6813,139.7663"},
      {[&] { return usr->GetAddressFromGPS(-33.8688f, -0.000015f); }, kGeocode, geo + "latlng=-33.8688,-1.5E-05"},
      {[&] { return usr->getCoord("New York"); }, kGeocode, geo + "address='New+York'"},
      {[&] { return usr->getCoord("Tom & Jerry #1"); }, kGeocode, geo + "address='Tom+%26+Jerry+%231'"},
      {[&] { return usr->getCoord("São Paulo"); }, kGeocode, geo + "address='S%C3%A3o+Paulo'"},
      {[&] { return usr->getCoord(""); }, kGeocode, geo + "address=''"},
      {[&] { return usr->getTimeZoon(35.681297f, 139.76625f); }, kTimeZone,
       kTimeZone + "?language=en&key=" + kKey + "&location=35.6813,139.7663&timestamp=1704067230"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ASSERT_TRUE(run(c.lookup()));
    EXPECT_EQ(lastTarget(c.path), c.target);
  }
}

TEST_F(KeyedLookupTest, ATypedAmpersandAddsNoParameter) {
  server.body(kGeocode, answer({}, "ZERO_RESULTS"));
  ASSERT_TRUE(run(usr->getCoord("a&key=other#x")));
  const std::string target = lastTarget(kGeocode);
  EXPECT_EQ(target.substr(target.find("key=")), "key=" + kKey + "&address='a%26key%3Dother%23x'");
}

TEST_F(KeyedLookupTest, ReverseGeocodingStoresTheShortAddress) {
  struct Case {
    std::string body, address;
  };
  const Case cases[] = {
      {answer({result({component("1", "1", "premise"), component("Chiyoda City", "Chiyoda City", "locality"),
                       component("Tokyo", "Tokyo", "administrative_area_level_1"), component("Japan", "JP", "country"),
                       component("100-0005", "100-0005", "postal_code")})}),
       "Chiyoda City /Tokyo /JP"},
      {answer({result({component("Osaka Prefecture", "Osaka Prefecture", "administrative_area_level_1"),
                       component("Japan", "JP", "country")})}),
       "Osaka /Japan"},
      {answer({result({component("Tokyo", "Tokyo", "locality"), component("Tokyo", "Tokyo", "administrative_area_level_1"),
                       component("Japan", "JP", "country")}),
               cityResult("Second")}),
       "Tokyo /Japan"},
      {answer({result({component("Japan", "JP", "country")})}), "Japan"},
      {answer({result({component("100-0005", "100-0005", "postal_code")})}), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    server.body(kGeocode, c.body);
    settings().setString(keys::gps_address, "previous");
    cityList.setGpsEntry("unrefreshed");
    ASSERT_TRUE(run(usr->GetAddressFromGPS(35.68f, 139.77f)));
    EXPECT_EQ(settings().getInt(keys::address_state, 0), 1);
    EXPECT_EQ(settings().getString(keys::gps_address, "?"), c.address);
    EXPECT_EQ(cityList.gpsEntry(), c.address) << "the GPS entry offers the address";
    EXPECT_FALSE(toastShown());
  }
  EXPECT_TRUE(entries().empty());
}

TEST_F(KeyedLookupTest, ForwardGeocodingGivesThreeDistinctEntries) {
  server.body(kGeocode, answer({cityResult("A", "10.5", "20.25"), cityResult("A", "11", "21"),
                                cityResult("B", "-33.8688197", "151.2092955"), cityResult("C", "1", "2"),
                                cityResult("D", "3", "4")}));
  keep(1, 2, "from before");
  ASSERT_TRUE(run(usr->getCoord("anything")));
  ASSERT_EQ(addresses(), (std::vector<std::string>{"A /Japan", "B /Japan", "C /Japan"}));
  EXPECT_EQ(entries()[0].lat, 10.5f);
  EXPECT_EQ(entries()[0].lon, 20.25f);
  EXPECT_EQ(entries()[1].lat, -33.8688197f);
  EXPECT_EQ(entries()[1].lon, 151.2092955f);
  EXPECT_FALSE(toastShown());

  server.body(kGeocode, answer({cityResult("Only", "40.7127753", "-74.0059728")}));
  ASSERT_TRUE(run(usr->getCoord("one")));
  ASSERT_EQ(addresses(), (std::vector<std::string>{"Only /Japan"}));
  EXPECT_EQ(entries()[0].lat, 40.7127753f);
  EXPECT_EQ(entries()[0].lon, -74.0059728f);
}

TEST_F(KeyedLookupTest, TimeZoneStoresTheSumOfBothOffsets) {
  backend_.clock().set(DateTime::utc(2024, 3, 5, 22, 10, 7));
  struct Case {
    int dst, raw;
    float stored;
    std::string localTime;
  };
  const Case cases[] = {
      {3600, 3600, 7200, "2024/03/06 00:10:07"},
      {0, 19800, 19800, "2024/03/06 03:40:07"},
      {0, 32400, 32400, "2024/03/06 07:10:07"},
      {3600, -18000, -14400, "2024/03/05 18:10:07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    server.body(kTimeZone, zoneAnswer(c.dst, c.raw));
    ASSERT_TRUE(run(usr->getTimeZoon(35, 139)));
    EXPECT_EQ(settings().getFloat(keys::zisa_sec, -1), c.stored);
    EXPECT_EQ(settings().getString(keys::target_loc_time, ""), c.localTime);
  }
}

TEST_F(KeyedLookupTest, StatusOtherThanOkIsNoResult) {
  server.body(kGeocode, answer({cityResult("Ignored")}, "ZERO_RESULTS"));
  server.body(kTimeZone, zoneAnswer(0, 3600, "INVALID_REQUEST"));
  settings().setFloat(keys::zisa_sec, 1234);
  cityList.setGpsEntry("unrefreshed");

  ASSERT_TRUE(run(usr->GetAddressFromGPS(0, -160)));
  EXPECT_EQ(settings().getInt(keys::address_state, 0), -1);
  EXPECT_EQ(addresses(), std::vector<std::string>{"-"});
  EXPECT_EQ(cityList.gpsEntry(), "unrefreshed");
  EXPECT_FALSE(toastShown());

  ASSERT_TRUE(run(usr->getCoord("Atlantis")));
  EXPECT_EQ(addresses(), std::vector<std::string>{"-"});  // emptied, then one "No City Found"

  server.body(kGeocode, answer({}, "OK"));
  ASSERT_TRUE(run(usr->getCoord("Atlantis")));
  EXPECT_EQ(addresses(), std::vector<std::string>{"-"});

  ASSERT_TRUE(run(usr->getTimeZoon(0, 0)));
  EXPECT_EQ(settings().getFloat(keys::zisa_sec, 0), 1234);
  EXPECT_TRUE(log.contains("Time:status NG"));
}

TEST_F(KeyedLookupTest, NetworkErrorsShowTheirTextAndStoreNothing) {
  TestHttpsServer::Route late{200, answer({cityResult("Late")})};
  late.delayMs = 2500;  // past the 1.5 s the client waits
  struct Case {
    std::string what;
    TestHttpsServer::Route route;
    std::string errorStart;
  };
  const Case cases[] = {
      {"404", {404, "not found"}, "HTTP/1.1 404 Not Found"},
      {"time-out", late, "Operation timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.route(kGeocode, c.route);
    server.route(kTimeZone, c.route);
    settings().setString(keys::gps_address, "previous");
    settings().setFloat(keys::zisa_sec, 1234);
    keep(1, 2, "kept");

    ASSERT_TRUE(run(usr->GetAddressFromGPS(35, 139)));
    EXPECT_EQ(usr->state.rfind("NetWorkError@Geo:" + c.errorStart, 0), 0u) << usr->state;
    EXPECT_EQ(ui->toastText(), usr->state);
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(settings().getInt(keys::address_state, 0), -1);
    EXPECT_EQ(settings().getString(keys::gps_address, ""), "previous");
    EXPECT_EQ(addresses(), std::vector<std::string>{"kept"});

    ASSERT_TRUE(run(usr->getCoord("Paris")));
    EXPECT_EQ(usr->state.rfind("NetWorkError@Coord:" + c.errorStart, 0), 0u) << usr->state;
    EXPECT_EQ(ui->toastText(), usr->state);
    EXPECT_TRUE(entries().empty());

    ASSERT_TRUE(run(usr->getTimeZoon(35, 139)));
    EXPECT_EQ(usr->state.rfind("NetWorkError@TimeZoon:" + c.errorStart, 0), 0u) << usr->state;
    EXPECT_EQ(ui->toastText(), usr->state);
    EXPECT_EQ(settings().getFloat(keys::zisa_sec, 0), 1234);
  }
}

TEST_F(KeyedLookupTest, ABodyThatIsNotJsonEndsTheLookupWithTheToastUp) {
  server.body(kGeocode, "<html>Service Unavailable</html>");
  server.body(kTimeZone, "{\"dstOffset\": 0, \"rawOffset\": ");
  settings().setString(keys::gps_address, "previous");
  settings().setFloat(keys::zisa_sec, 1234);

  ASSERT_TRUE(run(usr->GetAddressFromGPS(35, 139)));
  EXPECT_EQ(ui->toastText(), "Getting CityName from GPS");
  EXPECT_TRUE(toastShown());
  EXPECT_EQ(settings().getInt(keys::address_state, 0), -1);
  EXPECT_EQ(settings().getString(keys::gps_address, ""), "previous");
  EXPECT_TRUE(entries().empty());

  keep(1, 2, "kept");
  ASSERT_TRUE(run(usr->getCoord("Paris")));
  EXPECT_EQ(ui->toastText(), "Getting CityName...");
  EXPECT_TRUE(toastShown());
  EXPECT_TRUE(entries().empty()) << "emptied before the request";

  ASSERT_TRUE(run(usr->getTimeZoon(35, 139)));
  EXPECT_EQ(settings().getFloat(keys::zisa_sec, 0), 1234);
}

TEST_F(KeyedLookupTest, ProgressShowsWholePercentagesWhileTheAnswerArrives) {
  std::string body = answer({cityResult("Slow")});
  body.insert(body.size() - 1, ",\"padding\":\"" + std::string(60000, 'p') + "\"");
  TestHttpsServer::Route slow{200, body, "application/json"};
  slow.chunkCount = 10;
  slow.chunkDelayMs = 30;
  server.route(kGeocode, slow);
  TaskHandle lookup = usr->startTask(usr->getCoord("Slow"));
  std::vector<std::string> shown;
  ASSERT_TRUE(framesUntilWall([&] {
    if (!ui->progressText().empty() && (shown.empty() || shown.back() != ui->progressText()))
      shown.push_back(ui->progressText());
    return lookup.done();
  }));
  ASSERT_GE(shown.size(), 2u);
  int previous = 0;
  for (const std::string& p : shown) {
    SCOPED_TRACE(p);
    const int percent = std::stoi(p);
    EXPECT_GT(percent, previous);
    EXPECT_LE(percent, 100);
    EXPECT_EQ(std::to_string(percent), p);
    previous = percent;
  }
  EXPECT_EQ(addresses(), std::vector<std::string>{"Slow /Japan"});
}

}  // namespace
}  // namespace nocturo
