#include <gtest/gtest.h>

#include "core/Quaternion.hpp"

namespace nocturo {
namespace {

void expectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Quaternion, PositiveTurnAboutYTurnsZTowardX) {
  expectNear(Quaternion::euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
  expectNear(Quaternion::euler(0, 90, 0) * Vector3{1, 0, 0}, {0, 0, -1});
  // Left-handed x: +y toward +z; z: +x toward +y.
  expectNear(Quaternion::euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
  expectNear(Quaternion::euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  Quaternion combined = Quaternion::euler(30, 40, 50);
  Quaternion stepwise = Quaternion::euler(0, 40, 0) * Quaternion::euler(30, 0, 0) * Quaternion::euler(0, 0, 50);
  Vector3 v{0.3f, -0.5f, 0.8f};
  expectNear(combined * v, stepwise * v);
}

TEST(Quaternion, EulerRoundTrips) {
  const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 184.88f, 0}, {350, 5, 270},
                           {80, 300, 10}, {0, 0, 205}, {45, 359.5f, 0}};
  for (const Vector3& e : cases) {
    SCOPED_TRACE(::testing::Message() << e.x << "," << e.y << "," << e.z);
    expectNear(Quaternion::euler(e).eulerAngles(), e, 2e-3f);
  }
}

TEST(Quaternion, EulerAtGimbalLockKeepsTheRotation) {
  Quaternion q = Quaternion::euler(90, 30, 20);
  Quaternion back = Quaternion::euler(q.eulerAngles());
  EXPECT_LT(angleBetween(q, back), 0.05f);
}

TEST(Quaternion, SlerpTakesTheShorterArc) {
  Quaternion a = Quaternion::euler(0, 350, 0);
  Quaternion b = Quaternion::euler(0, 10, 0);
  EXPECT_NEAR(slerp(a, b, 0.5f).eulerAngles().y, 0.0f, 1e-3f);
  EXPECT_NEAR(angleBetween(slerp(a, b, 0.25f), a), 5.0f, 1e-2f);
  EXPECT_LT(angleBetween(slerp(a, b, 1.0f), b), 1e-2f);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheGivenDirection) {
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-0.2f, -1, 0.4f}};
  for (const Vector3& d : directions) {
    expectNear(Quaternion::lookRotation(d) * Vector3{0, 0, 1}, d.normalized());
  }
}

}  // namespace
}  // namespace nocturo
