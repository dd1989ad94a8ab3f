#include <gtest/gtest.h>

#include "settings/SettingsKeys.hpp"
#include "placeservices/PlaceServicesFixture.hpp"
#include "support/LogCapture.hpp"

namespace nocturo {
namespace {

class GetUsrLocationTest : public testing::PlaceServicesFixture {};

// Both prefixes end in &, so a request can append its next parameter directly.
TEST_F(GetUsrLocationTest, PrefixesGetTheKeyParameterAtStart) {
  compose("maps.example.test", "AIzaKey-_0123");
  EXPECT_EQ(usr->google_geoAPI_path,
            "https://maps.example.test/maps/api/geocode/json?language=en&sensor=false&key=AIzaKey-_0123&");
  EXPECT_EQ(usr->google_timezoonAPI_path, "https://maps.example.test/maps/api/timezone/json?language=en&key=AIzaKey-_0123&");
  EXPECT_EQ(usr->ui_script, ui);
  ASSERT_NE(usr->apiKey, nullptr);
  EXPECT_EQ(usr->state, "");
}

TEST_F(GetUsrLocationTest, AMalformedKeyStaysInsideItsParameter) {
  compose("maps.example.test", "a&b c");
  EXPECT_TRUE(usr->google_geoAPI_path.ends_with("&key=a%26b+c&"));
}

TEST_F(GetUsrLocationTest, UnixTimeTruncatesTowardZero) {
  compose("maps.example.test", "");
  EXPECT_EQ(usr->toUnixTime(DateTime::utc(2024, 1, 1, 0, 0, 30, 900)), 1704067230);
  EXPECT_EQ(usr->toUnixTime(DateTime::utc(1970, 1, 1)), 0);
  // Half a second before the epoch is -0.5 and gives 0; the next row's -1.5 gives -1. Rounding
  // down would give -1 and -2.
  EXPECT_EQ(usr->toUnixTime(DateTime::utc(1969, 12, 31, 23, 59, 59, 500)), 0);
  EXPECT_EQ(usr->toUnixTime(DateTime::utc(1969, 12, 31, 23, 59, 58, 500)), -1);
}

TEST_F(GetUsrLocationTest, NetworkIsTakenOnceAtStartFromTheDevice) {
  backend_.sensors().setReachability(NetworkReachability::NotReachable);
  compose("maps.example.test", "");
  EXPECT_FALSE(usr->isNetConnection);
  backend_.sensors().setReachability(NetworkReachability::ViaCarrierDataNetwork);
  frames(2);
  EXPECT_FALSE(usr->isNetConnection);
  // Composing again recreates the engine and the component, which is what makes the new
  // reachability count.
  compose("maps.example.test", "");
  EXPECT_TRUE(usr->isNetConnection);
}

TEST_F(GetUsrLocationTest, AServiceAnsweredInProcessCountsAsReachable) {
  backend_.sensors().setReachability(NetworkReachability::NotReachable);
  compose("maps.example.test", "");
  EXPECT_FALSE(usr->isNetConnection);
  // Registered after compose, which would replace the engine, and before the second component
  // starts, because that is when it looks.
  engine().web().serveInProcess("places.example.invalid", [](const std::string&) { return InProcessAnswer{}; });
  SceneObject& other = scene().create("Other");
  auto& served = other.addComponent<_getUsrLocation>("places.example.invalid");
  frames(1);
  EXPECT_TRUE(served.isNetConnection);
}

TEST_F(GetUsrLocationTest, OfflineOffsetIsWholeHoursOfLongitude) {
  backend_.sensors().setReachability(NetworkReachability::NotReachable);
  backend_.clock().set(DateTime::utc(2024, 3, 5, 22, 10, 7));
  compose("maps.example.test", "");
  struct Case {
    float lon, offset;
    std::string localTime;
  };
  // The offset is longitude / 15 cut toward zero, times 3600: -73.9 / 15 is -4.93, so -4 hours or
  // -14400, not -5.
  const Case cases[] = {
      {139.76625f, 32400, "2024/03/06 07:10:07"},
      {-73.9f, -14400, "2024/03/05 18:10:07"},
      {14.9f, 0, "2024/03/05 22:10:07"},
      {-14.9f, 0, "2024/03/05 22:10:07"},
      {180.0f, 43200, "2024/03/06 10:10:07"},
  };
  testing::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lon);
    ASSERT_TRUE(run(usr->getTimeZoon(35, c.lon)));
    // The default of -1 tells a missing setting from a real offset of 0.
    EXPECT_EQ(engine().settings().getFloat(keys::zisa_sec, -1), c.offset);
    EXPECT_EQ(engine().settings().getString(keys::target_loc_time, ""), c.localTime);
  }
  EXPECT_EQ(ui->toastText(), "");  // no request, no toast
  EXPECT_TRUE(log.contains("32400"));
}

TEST(APIkey, RedactsEveryOccurrence) {
  _APIkey holder;
  EXPECT_EQ(holder.redact("nothing to hide"), "nothing to hide");
  holder.key = "SECRETKEY";
  EXPECT_EQ(holder.redact("key=SECRETKEY&x=SECRETKEYSECRETKEY"), "key=<key>&x=<key><key>");
  // This key also occurs inside the replacement text, so replaced text must not be scanned again.
  holder.key = "k";
  EXPECT_EQ(holder.redact("kk"), "<key><key>");
}

}  // namespace
}  // namespace nocturo
