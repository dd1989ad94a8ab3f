#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "app/SkyScene.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Render.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

class MainTest : public testing::EngineFixture {
 protected:
  MainTest() : sky(composeSkyScene(engine(), "file:///nowhere/")) { frames(1); }
  Main& main() { return *sky.main; }
  float lightScale() { return main().earth->getComponent<MeshRenderer>()->material->getFloat("_LightScale", -1); }
  SkyScene sky;
};

TEST_F(MainTest, DayNightBands) {
  struct Case {
    int step;
    const Color* color;
    float light;
  };
  // The location page opens with the night look at start; start again from an unset scale.
  main().earth->getComponent<MeshRenderer>()->material->setFloat("_LightScale", -1);
  const Case cases[] = {{1, &main().day_color, 0.3f}, {2, &main().hakumei1_color, 0.3f},
                        {3, &main().hakumei2_color, 0.2f}, {4, &main().hakumei3_color, 0.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    main().setDayNight(c.step);
    EXPECT_EQ(main().bg_cam->backgroundColor, *c.color);
    EXPECT_EQ(main().moon_mat->getColor("_EmissionColor"), *c.color);
    EXPECT_FLOAT_EQ(main().HakumeiLight->intensity, c.light);
    EXPECT_FLOAT_EQ(lightScale(), -1);  // only night writes the light scale
  }
  main().setDayNight(0);
  EXPECT_EQ(main().bg_cam->backgroundColor, main().night_color);
  EXPECT_EQ(main().moon_mat->getColor("_EmissionColor"), Color::black());
  EXPECT_FLOAT_EQ(main().HakumeiLight->intensity, 0.1f);
  EXPECT_FLOAT_EQ(lightScale(), 1.8f);
  main().setDayNight(1);
  EXPECT_FLOAT_EQ(lightScale(), 1.8f);  // kept after a night step
}

TEST_F(MainTest, OutOfRangeStepsChangeNothing) {
  main().setDayNight(2);
  for (int step : {5, -1}) {
    main().setDayNight(step);
    EXPECT_EQ(main().bg_cam->backgroundColor, main().hakumei1_color);
    EXPECT_FLOAT_EQ(main().HakumeiLight->intensity, 0.3f);
  }
}

TEST_F(MainTest, BackgroundClearMode) {
  main().setBgColor(true);
  EXPECT_EQ(main().bg_cam->clearFlags, CameraClear::SolidColor);
  main().setBgColor(false);
  EXPECT_EQ(main().bg_cam->clearFlags, CameraClear::Skybox);
}

TEST_F(MainTest, PointTimePositionMovesTheTargetEvenWithoutAFile) {
  main().pointTimePosition(DateTime::utc(2025, 1, 1, 2));
  EXPECT_EQ(main().target_time, DateTime::utc(2025, 1, 1, 2));
  EXPECT_FALSE(sky.moonLocation->lastCrossings);
}

}  // namespace
}  // namespace nocturo
