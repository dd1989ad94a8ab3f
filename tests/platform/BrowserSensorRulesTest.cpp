#include <gtest/gtest.h>

#include "platform/BrowserSensorRules.hpp"

namespace nocturo {
namespace {

TEST(BrowserSensorRules, HeadingsAreClockwiseFromNorthForTheScreensTop) {
  struct Case {
    const char* what;
    float heading;
    float expected;
  };
  const Case cases[] = {
      {"alpha 0 faces north", headingFromAlpha(0, 0), 0},
      {"alpha 90: turned left, faces west", headingFromAlpha(90, 0), 270},
      {"alpha 270 faces east", headingFromAlpha(270, 0), 90},
      {"alpha 359.5", headingFromAlpha(359.5, 0), 0.5f},
      {"alpha 360 is north", headingFromAlpha(360, 0), 0},
      {"alpha 0, screen turned 90 for landscape", headingFromAlpha(0, 90), 90},
      {"alpha 10, screen turned 270", headingFromAlpha(10, 270), 260},
      {"webkit 45", headingFromWebkitCompass(45, 0), 45},
      {"webkit 300, screen turned 90", headingFromWebkitCompass(300, 90), 30},
      {"webkit −10 (never sent, still wrapped)", headingFromWebkitCompass(-10, 0), 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.heading, c.expected, 1e-4);
    EXPECT_GE(c.heading, 0.0f);
    EXPECT_LT(c.heading, 360.0f);
  }
}

TEST(BrowserSensorRules, GeolocationErrorsEndAsTheAppExpects) {
  using S = LocationServiceStatus;
  EXPECT_EQ(statusAfterGeolocationError(1, S::Initializing), S::Failed);
  EXPECT_EQ(statusAfterGeolocationError(2, S::Initializing), S::Failed);
  EXPECT_EQ(statusAfterGeolocationError(3, S::Initializing), S::Initializing);  // the app's wait times out
  EXPECT_EQ(statusAfterGeolocationError(9, S::Initializing), S::Failed);
}

TEST(BrowserSensorRules, Reachability) {
  using R = NetworkReachability;
  EXPECT_EQ(browserReachability(false, "wifi"), R::NotReachable);
  EXPECT_EQ(browserReachability(true, "none"), R::NotReachable);
  EXPECT_EQ(browserReachability(true, "cellular"), R::ViaCarrierDataNetwork);
  EXPECT_EQ(browserReachability(true, "wifi"), R::ViaLocalAreaNetwork);
  EXPECT_EQ(browserReachability(true, ""), R::ViaLocalAreaNetwork);  // Safari tells no type
}

}  // namespace
}  // namespace nocturo
