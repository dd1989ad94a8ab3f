/*
 * Runs each small motion component for a few frames and compares the resulting rotation or
 * position with one computed independently. A test creates the objects, attaches the component,
 * feeds keys, mouse buttons or axes through the headless input, and steps the engine. Rotations
 * are compared through apart, which looks at where they carry the axes. Tables of cases reuse one
 * scene, so the loops must release held keys and either reset the rotation or measure relative to
 * the previous state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene/CameraZoom.hpp"
#include "scene/EarthMovments.hpp"
#include "scene/FixRotation.hpp"
#include "scene/LookAt.hpp"
#include "scene/RotateCamera.hpp"
#include "scene/RotateEarth.hpp"
#include "scene/RotateSun.hpp"
#include "scene/RotationTest.hpp"
#include "scene/_SelfRotate.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

// How far apart two rotations carry the unit axes; 1e-4 is about 0.006 degrees.
float apart(const Quaternion& a, const Quaternion& b) {
  // Takes the largest distance between the images of the three axes. Comparing components instead
  // would tell q and -q apart, though both are the same turn.
  float worst = 0;
  for (const Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}})
    worst = std::max(worst, (a * axis - b * axis).magnitude());
  return worst;
}

class MotionTest : public testing::EngineFixture {
 protected:
  HeadlessInput& input() { return backend_.input; }
};

TEST_F(MotionTest, SelfRotateStepsDownAndWrapsToFullTurn) {
  auto& spin = scene().create("Spin").addComponent<_SelfRotate>();
  // The first frame shows 360 itself; frame n shows 360 - (n - 1) * 0.5.
  const float expected[] = {360, 359.5f, 359, 358.5f};
  for (float ry : expected) {
    frames(1);
    EXPECT_FLOAT_EQ(spin.ry, ry);
    EXPECT_LT(apart(spin.gameObject().rotation(), Quaternion::euler(270, ry, 0)), 1e-4f);
  }
  // Half a degree a frame: 0 after 721 frames, and the turn starts again at 360.
  frames(717);
  // 4 + 717 frames make 721. Halves are exact in binary, so 720 subtractions leave exactly 0, and
  // 0 is shown for one frame before the wrap.
  EXPECT_FLOAT_EQ(spin.ry, 0);
  frames(1);
  EXPECT_FLOAT_EQ(spin.ry, 360);
}

TEST_F(MotionTest, EarthSpinCarriesItsLinkedObjectOnlyWhenThereIsOne) {
  SceneObject& earth = scene().create("Earth");
  SceneObject& clouds = scene().create("Clouds");
  auto& spin = earth.addComponent<EarthMovments>();
  spin.rotationSpeed = 30;
  // 30 degrees a second over two frames of half a second.
  frames(2, 0.5f);  // 30 degrees
  EXPECT_LT(apart(earth.localRotation, Quaternion::euler(0, 0, 30)), 1e-4f);
  // Exact equality holds because an unlinked object is not touched at all.
  EXPECT_EQ(clouds.localRotation, Quaternion::identity());
  spin.linkedObject = &clouds;
  frames(1, 0.5f);
  EXPECT_LT(apart(earth.localRotation, Quaternion::euler(0, 0, 45)), 1e-4f);
  // The linked object turns by the step of each frame, 15 degrees here, and does not copy the 45
  // degrees the earth has reached.
  EXPECT_LT(apart(clouds.localRotation, Quaternion::euler(0, 0, 15)), 1e-4f);
}

TEST_F(MotionTest, CameraZoomJumpsOnAnyWheelTurnAndCreepsWithKeys) {
  SceneObject& cam = scene().create("Cam");
  cam.addComponent<CameraZoom>();
  struct Case {
    float wheel;
    const char* key;
    float dz;
  };
  // The sign of the wheel counts, not its size: 0.1 and 3 both give 100. Wheel and key add up in
  // the last case, 100 + 2.
  const Case cases[] = {{0.1f, nullptr, 100}, {3.0f, nullptr, 100}, {-0.1f, nullptr, -100},
                        {0, "space", 2},      {0, "c", -2},         {0.1f, "space", 102}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.wheel << " " << (c.key ? c.key : "-"));
    // The camera keeps its place from case to case, so the change is measured from here.
    const float z = cam.position().z;
    // An axis value lasts one frame: the case after the -0.1 wheel turn sets none and expects just
    // the 2 of its key.
    if (c.wheel != 0) input().setAxis("Mouse ScrollWheel", c.wheel);
    if (c.key) input().pressKey(c.key);
    frames(1);
    if (c.key) input().releaseKey(c.key);
    EXPECT_NEAR(cam.position().z - z, c.dz, 1e-3f);
  }
}

TEST_F(MotionTest, LookAtAimsTheForwardAxisAtTheTarget) {
  SceneObject& rig = scene().create("Rig");
  rig.localPosition = {0, 63, 0};
  SceneObject& target = scene().create("Target");
  auto& look = rig.addComponent<LookAt>();
  // The first target lies straight below the rig, where the view direction is parallel to the
  // vertical axis, and the third straight behind it. Roll about the view direction is not checked.
  const Vector3 targets[] = {{0, 0, 0}, {10, 63, 0}, {0, 63, -5}, {3, 4, 5}};
  for (const Vector3& at : targets) {
    SCOPED_TRACE(::testing::Message() << at.x << "," << at.y << "," << at.z);
    target.localPosition = at;
    look.target = &target;
    frames(1);
    const Vector3 forward = rig.rotation() * Vector3{0, 0, 1};
    const Vector3 want = (at - rig.position()).normalized();
    // The dot product of two unit vectors is 1 when they point the same way.
    EXPECT_NEAR(dot(forward, want), 1, 1e-5f);
  }
}

TEST_F(MotionTest, FixRotationUsesTheParentQuaternionsYAsDegrees) {
  SceneObject& parent = scene().create("Parent");
  SceneObject& child = scene().create("Child", &parent);
  child.addComponent<FixRotation>();
  parent.localRotation = Quaternion::euler(0, 90, 0);  // y component sin(45°)
  frames(1);
  const float q = parent.rotation().y;
  EXPECT_NEAR(q, 0.70710678f, 1e-5f);
  // The quaternion component goes in as if it were degrees: the yaw is -90.707, not the -180 that
  // the parent's real 90 degrees would give. The rotation is compared in world space, so the
  // parent's turn must not add to it.
  EXPECT_LT(apart(child.rotation(), Quaternion::euler(90, -90 - q, 0)), 1e-4f);
}

TEST_F(MotionTest, RotateCameraAddsEveryHeldKey) {
  SceneObject& rig = scene().create("Rig");
  SceneObject& cam = scene().create("Cam", &rig);
  rig.addComponent<RotateCamera>().cam = &cam;
  struct Case {
    std::vector<const char*> keys;
    Vector3 rig, cam;  // degrees after one frame
  };
  // Naming a key twice still turns one step, and keys for the rig and the camera work in the same
  // frame.
  const Case cases[] = {{{"a"}, {0, 0, 0.1f}, {}},      {{"e"}, {0, 0, -0.1f}, {}},
                        {{"left"}, {0, 0.05f, 0}, {}},  {{"right"}, {0, -0.05f, 0}, {}},
                        {{"up"}, {0.05f, 0, 0}, {}},    {{"down"}, {-0.05f, 0, 0}, {}},
                        {{"z"}, {}, {-0.05f, 0, 0}},    {{"s"}, {}, {0.05f, 0, 0}},
                        {{"q"}, {}, {0, -0.05f, 0}},    {{"d"}, {}, {0, 0.05f, 0}},
                        {{"a", "a"}, {0, 0, 0.1f}, {}}, {{"up", "z"}, {0.05f, 0, 0}, {-0.05f, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.front());
    // Turns accumulate, so both objects start each case unturned.
    rig.localRotation = cam.localRotation = Quaternion::identity();
    for (const char* k : c.keys) input().pressKey(k);
    frames(1);
    for (const char* k : c.keys) input().releaseKey(k);
    EXPECT_LT(apart(rig.localRotation, Quaternion::euler(c.rig)), 1e-4f);
    // The camera is a child of the rig; its local rotation leaves out what it inherits from the
    // rig.
    EXPECT_LT(apart(cam.localRotation, Quaternion::euler(c.cam)), 1e-4f);
  }
}

TEST_F(MotionTest, RotateSunTakesOnlyTheFirstControlHeld) {
  SceneObject& sun = scene().create("Sun");
  auto& rotate = sun.addComponent<RotateSun>();
  struct Case {
    std::vector<const char*> keys;
    bool mouse;
    Vector3 turn;
  };
  // The last two rows show the precedence: delete wins over home, and a mouse drag wins over end.
  // Neither row adds the losing turn.
  const Case cases[] = {{{"delete"}, false, {0, 0.2f, 0}},      {{"page down"}, false, {0, -0.2f, 0}},
                        {{"home"}, false, {0.2f, 0, 0}},        {{"end"}, false, {-0.2f, 0, 0}},
                        {{"home", "delete"}, false, {0, 0.2f, 0}}, {{"end"}, true, {0, -3.0f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.front());
    sun.localRotation = Quaternion::identity();
    for (const char* k : c.keys) input().pressKey(k);
    if (c.mouse) {
      input().pressMouse(0);
      // One unit of mouse movement becomes -3 degrees of yaw.
      input().setAxis("Mouse X", 1);
    }
    frames(1);
    for (const char* k : c.keys) input().releaseKey(k);
    if (c.mouse) input().releaseMouse(0);
    EXPECT_LT(apart(sun.localRotation, Quaternion::euler(c.turn)), 1e-4f);
  }
  // Still holds the amount of the last case, the one that used the mouse.
  EXPECT_FLOAT_EQ(rotate.mouseXAmount, -3);
}

TEST_F(MotionTest, RotateEarthTurnsAboutTheWorldAxesWhileTheRightButtonIsHeld) {
  SceneObject& earth = scene().create("Earth");
  earth.localRotation = Quaternion::euler(0, 0, 30);
  auto& rotate = earth.addComponent<RotateEarth>();
  input().setAxis("Mouse X", 1);
  frames(1);
  EXPECT_LT(apart(earth.rotation(), Quaternion::euler(0, 0, 30)), 1e-4f);  // button up
  input().pressMouse(1);
  // Set again because the earlier value was used up by the frame with the button up.
  input().setAxis("Mouse X", 1);
  input().setAxis("Mouse Y", 0.5f);
  frames(1);
  EXPECT_FLOAT_EQ(rotate.mouseXAmount, -2);
  EXPECT_FLOAT_EQ(rotate.mouseYAmount, 1);
  // The new turn stands on the left, which applies it about the world axes; on the right it would
  // follow the earth's own axes, tilted by 30 degrees.
  const Quaternion expected = Quaternion::euler(1, -2, 0) * Quaternion::euler(0, 0, 30);
  EXPECT_LT(apart(earth.rotation(), expected), 1e-4f);
}

TEST_F(MotionTest, RotationTestTurnsAndTiltsTheGlobeOnceAboutTheOrigin) {
  SceneObject& globe = scene().create("Globe");
  SceneObject& carrier = scene().create("Carrier");
  carrier.localPosition = {0, -63, 0};
  auto& place = scene().create("Placer").addComponent<RotationTest>();
  place.earth = &globe;
  place.earth_lat = &carrier;
  // Three frames with the result of one turn show that the placement is not repeated.
  frames(3);
  EXPECT_LT(apart(globe.rotation(), Quaternion::euler(0, 139.76712f, 0)), 1e-4f);
  EXPECT_LT(apart(carrier.rotation(), Quaternion::euler(0, 0, 54.318764f)), 1e-4f);
  // The carrier swings round the origin with its tilt.
  const Vector3 swung = Quaternion::euler(0, 0, 54.318764f) * Vector3{0, -63, 0};
  // The carrier ends near (51.2, -36.7, 0), still 63 from the origin.
  EXPECT_NEAR((carrier.position() - swung).magnitude(), 0, 1e-3f);
}

}  // namespace
}  // namespace nocturo
