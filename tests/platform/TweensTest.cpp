/*
 * Checks the easing curves as plain functions, then tweens on an engine stepped with chosen frame
 * lengths. A tween is started through engine().tweens(), each frame moves it on by the given
 * seconds, and it drops out of count() when it finishes or its object is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/Ease.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

TEST(Ease, MidpointsAndEnds) {
  EXPECT_FLOAT_EQ(applyEase(Ease::InOutSine, 0.0f), 0.0f);
  EXPECT_NEAR(applyEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  // The curve is (1 - cos(πt)) / 2, which at 0.25 gives (1 - 0.70711) / 2.
  EXPECT_NEAR(applyEase(Ease::InOutSine, 0.25f), 0.14644661f, 1e-6f);
  EXPECT_FLOAT_EQ(applyEase(Ease::InOutSine, 1.0f), 1.0f);
  // The curve is 1 - 2^(-10t): 2^-5 is 1/32 at the middle, and 2^-1 leaves one half at 0.1. At t =
  // 1 the formula would stop 1/1024 short, so the end has to be exact by itself.
  EXPECT_NEAR(applyEase(Ease::OutExpo, 0.5f), 1.0f - 1.0f / 32.0f, 1e-6f);
  EXPECT_NEAR(applyEase(Ease::OutExpo, 0.1f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(applyEase(Ease::OutExpo, 1.0f), 1.0f);
}

class TweensTest : public testing::EngineFixture {};

TEST_F(TweensTest, MoveReachesItsTargetWithTheEasingOnTheWay) {
  SceneObject& moon = scene().create("moon");
  engine().tweens().moveLocal(moon, {4, 0, 0}, 1.0f, Ease::InOutSine);
  frames(1, 0.5f);
  EXPECT_NEAR(moon.localPosition.x, 2.0f, 1e-5f);
  frames(1, 0.5f);
  // Compared exactly: the last step must land on the target itself, not on a rounded
  // interpolation.
  EXPECT_EQ(moon.localPosition, (Vector3{4, 0, 0}));
  EXPECT_EQ(engine().tweens().count(), 0u);
}

TEST_F(TweensTest, RotateLocalUsesTheDefaultExponentialEaseOut) {
  SceneObject& marker = scene().create("marker");
  engine().tweens().rotateLocal(marker, {0, 80, 0}, 2.0f);
  frames(1, 0.2f);  // t = 0.1 → half of the way
  EXPECT_NEAR(marker.localEulerAngles().y, 40.0f, 1e-2f);
  // Together with the first frame this makes 10 × 0.2, the full 2 seconds.
  frames(9, 0.2f);
  EXPECT_NEAR(marker.localEulerAngles().y, 80.0f, 1e-3f);
}

TEST_F(TweensTest, ANewTweenReplacesTheRunningOneFromTheCurrentValue) {
  SceneObject& sun = scene().create("sun");
  engine().tweens().moveLocal(sun, {10, 0, 0}, 1.0f, Ease::Linear);
  frames(1, 0.5f);
  ASSERT_NEAR(sun.localPosition.x, 5.0f, 1e-5f);
  // Starts from x = 5, which is also the target x, so x stands still while y covers half of its
  // 10. Starting again from the original 0 would put x at 2.5.
  engine().tweens().moveLocal(sun, {5, 10, 0}, 1.0f, Ease::Linear);
  EXPECT_EQ(engine().tweens().count(), 1u);
  frames(1, 0.5f);
  EXPECT_NEAR(sun.localPosition.x, 5.0f, 1e-5f);
  EXPECT_NEAR(sun.localPosition.y, 5.0f, 1e-5f);
  // Position and rotation of one object are separate properties.
  engine().tweens().rotateLocal(sun, {0, 90, 0}, 1.0f);
  EXPECT_EQ(engine().tweens().count(), 2u);
}

TEST_F(TweensTest, WorldMoveUnderAParent) {
  SceneObject& frame = scene().create("horizon");
  frame.localPosition = {1, 2, 3};
  frame.setLocalEulerAngles({0, 90, 0});
  SceneObject& body = scene().create("body", &frame);
  engine().tweens().move(body, {1, 2, 4}, 0.5f);
  // The first frame already completes the 0.5 seconds; the second must not carry the body past its
  // target.
  frames(2, 0.5f);
  EXPECT_NEAR(body.position().z, 4.0f, 1e-5f);
  EXPECT_NEAR(body.localPosition.x, -1.0f, 1e-5f);  // world +z is local -x after a y turn of 90
}

TEST_F(TweensTest, DestroyingTheObjectEndsItsTweens) {
  SceneObject& o = scene().create("o");
  engine().tweens().moveLocal(o, {1, 1, 1}, 5.0f);
  scene().destroy(o);
  frames(1);
  EXPECT_EQ(engine().tweens().count(), 0u);
}

}  // namespace
}  // namespace nocturo
