#include <gtest/gtest.h>

#include "app/SkyScene.hpp"
#include "ephemeris/SkyMath.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

class ScenePlacementTest : public testing::EngineFixture {
 protected:
  ScenePlacementTest() : sky(composeSkyScene(engine(), "file:///nowhere/")) { frames(1); }
  _getMoonLocation& m() { return *sky.moonLocation; }
  SkyScene sky;
};

// The moves take half of moon_tr_time with sine in-out easing, the turns all of it with
// exponential ease-out; the sun stands at 1496 and the moon at 3.844 (units of 100,000 km).
TEST_F(ScenePlacementTest, TweensRunTheirTimeWithTheirEasing) {
  ASSERT_EQ(m().moon_tr_time, 2.0f);
  m().setLocation(90, 0, 120, 30, 35);
  const Vector3 moonTarget = GPSLocation(30, sceneLongitude(120), 3.844f);
  struct Step {
    float at;          // seconds after the call
    float moveShare;   // sine in-out over 1 s
    float turnShare;   // exponential ease-out over 2 s
  };
  const Step steps[] = {{0.25f, 0.14644661f, 1 - std::pow(2.0f, -1.25f)},
                        {0.5f, 0.5f, 1 - std::pow(2.0f, -2.5f)},
                        {1.0f, 1.0f, 1 - std::pow(2.0f, -5.0f)},
                        {2.0f, 1.0f, 1.0f}};
  float now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    frames(1, s.at - now);
    now = s.at;
    EXPECT_NEAR(m().moon_main->localPosition.x, moonTarget.x * s.moveShare, 1e-4f);
    EXPECT_NEAR(m().moon_main->localPosition.y, moonTarget.y * s.moveShare, 1e-4f);
    EXPECT_NEAR(m().moon_main->localPosition.z, moonTarget.z * s.moveShare, 1e-4f);
    EXPECT_NEAR(m().sun_main->localPosition.z, 1496.0f * s.moveShare, 2e-2f);
    EXPECT_NEAR(m().moon_map->localEulerAngles().y, 120.0f * s.turnShare, 1e-2f);
    EXPECT_NEAR(m().sun_map->localEulerAngles().y, 90.0f * s.turnShare, 1e-2f);
    EXPECT_NEAR(m().moon_rotate->localEulerAngles().z, 150.0f * s.turnShare, 1e-2f);
  }
  EXPECT_NEAR(m().sun_main->localPosition.magnitude(), 1496.0f, 1e-2f);
  EXPECT_NEAR(m().moon_main->localPosition.magnitude(), 3.844f, 1e-5f);
  EXPECT_EQ(engine().tweens().count(), 0u);
}

}  // namespace
}  // namespace nocturo
