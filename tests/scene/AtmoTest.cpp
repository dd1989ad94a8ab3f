/*
 * Checks the numbers an Atmo component hands to its ground and sky materials against values worked
 * out by hand. A sun and an earth are placed in the scene, the component gets both materials, and
 * running a frame makes it write its uniforms, which the tests read back by name. The radii are
 * fixed when the component starts while the light direction is refreshed each frame, so scale and
 * settings have to be in place before the first frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Render.hpp"
#include "scene/Atmo.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

class AtmoTest : public testing::EngineFixture {
 protected:
  // The component's m_sun is left unset here; a later check expects the component to have found
  // the sun itself. The materials are shared pointers held by the fixture, so they outlive an
  // engine that is recreated.
  AtmoTest() {
    sun = &scene().create("Sun");
    sun->setTag("Sun");
    earth = &scene().create("Earth");
    atmo = &earth->addComponent<Atmo>();
    atmo->m_groundMaterial = ground;
    atmo->m_skyMaterial = sky;
  }
  SceneObject* sun;
  SceneObject* earth;
  Atmo* atmo;
  std::shared_ptr<Material> ground = std::make_shared<Material>("ground");
  std::shared_ptr<Material> sky = std::make_shared<Material>("sky");
};

// The w component has to be exactly 0 whatever the tolerance; a tolerance of 0 makes the other
// three exact too.
void expectVector(const Vector4& v, float x, float y, float z, float tolerance) {
  EXPECT_NEAR(v.x, x, tolerance);
  EXPECT_NEAR(v.y, y, tolerance);
  EXPECT_NEAR(v.z, z, tolerance);
  EXPECT_EQ(v.w, 0.0f);
}

// Values worked out by hand from the defaults (0.8, 0.7, 0.45 µm; Kr 0.0025; Km 0.001; ESun 20;
// g -0.995; scale depth 0.25) for planet radii 1 and 2, and two sun orientations: unturned
// (light travels +z, so the light position is -z) and pitched 30° then yawed 90° (forward
// (cos 30°, -sin 30°, 0)).
TEST_F(AtmoTest, EveryUniformForTwoSunDirections) {
  struct Case {
    float radius;
    Vector3 sunEuler;
    Vector3 lightPos;
    float outer, outer2, inner2, scale, scaleOverDepth;
  };
  // The outer radius is 1.025 times the inner one. For radius 2 that is 2.05, the scale is 1 /
  // (2.05 - 2) = 20, and divided by the scale depth 0.25 it gives 80.
  const Case cases[] = {
      {1, {0, 0, 0}, {0, 0, -1}, 1.025f, 1.050625f, 1, 40, 160},
      {2, {30, 90, 0}, {-0.8660254f, 0.5f, 0}, 2.05f, 4.2025f, 4, 20, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    // Radii are read once at start, so each case needs a new engine, and the scene pointers must
    // be fetched again from it.
    recreateEngine({});
    sun = &scene().create("Sun");
    sun->setTag("Sun");
    sun->setLocalEulerAngles(c.sunEuler);
    earth = &scene().create("Earth");
    earth->localScale = {c.radius, c.radius, c.radius};
    earth->localPosition = {0, -63, 4};
    atmo = &earth->addComponent<Atmo>();
    atmo->m_groundMaterial = ground;
    atmo->m_skyMaterial = sky;
    frames(1);
    EXPECT_EQ(atmo->m_sun, sun);
    for (const Material* m : {ground.get(), sky.get()}) {
      SCOPED_TRACE(m->name());
      expectVector(m->getVector("v3LightPos"), c.lightPos.x, c.lightPos.y, c.lightPos.z, 1e-6f);
      // One over the fourth power of each wavelength: 1 / 0.8^4 = 1 / 0.4096 = 2.4414.
      expectVector(m->getVector("v3InvWavelength"), 2.4414062f, 4.1649313f, 24.386526f, 1e-4f);
      EXPECT_FLOAT_EQ(m->getFloat("fOuterRadius"), c.outer);
      EXPECT_FLOAT_EQ(m->getFloat("fOuterRadius2"), c.outer2);
      EXPECT_FLOAT_EQ(m->getFloat("fInnerRadius"), c.radius);
      EXPECT_FLOAT_EQ(m->getFloat("fInnerRadius2"), c.inner2);
      // Kr times ESun, 0.0025 * 20; the 4PI values below multiply by 4π instead.
      EXPECT_FLOAT_EQ(m->getFloat("fKrESun"), 0.05f);
      EXPECT_FLOAT_EQ(m->getFloat("fKmESun"), 0.02f);
      EXPECT_FLOAT_EQ(m->getFloat("fKr4PI"), 0.031415927f);
      EXPECT_FLOAT_EQ(m->getFloat("fKm4PI"), 0.012566371f);
      // 1.025 is not exact in binary: the difference of the radii carries the rounding.
      EXPECT_NEAR(m->getFloat("fScale"), c.scale, c.scale * 1e-5f);
      EXPECT_FLOAT_EQ(m->getFloat("fScaleDepth"), 0.25f);
      EXPECT_NEAR(m->getFloat("fScaleOverScaleDepth"), c.scaleOverDepth, c.scaleOverDepth * 1e-5f);
      EXPECT_FLOAT_EQ(m->getFloat("fHdrExposure"), 0.6f);
      EXPECT_FLOAT_EQ(m->getFloat("g"), -0.995f);
      EXPECT_FLOAT_EQ(m->getFloat("g2"), 0.990025f);
      EXPECT_FLOAT_EQ(m->getFloat("bleeding"), 1);
      EXPECT_FLOAT_EQ(m->getFloat("scatter_strength"), 1);
      expectVector(m->getVector("v3Translate"), 0, -63, 4, 0);
    }
  }
}

TEST_F(AtmoTest, RadiiAreTakenAtStartAndTheLightFollowsTheSunNextFrame) {
  frames(1);
  earth->localScale = {3, 3, 3};
  sun->setLocalEulerAngles({0, 90, 0});  // light now travels +x
  frames(1);
  // The radius stays 1 although the scale is now 3.
  EXPECT_FLOAT_EQ(ground->getFloat("fInnerRadius"), 1);
  EXPECT_FLOAT_EQ(sky->getFloat("fOuterRadius"), 1.025f);
  expectVector(ground->getVector("v3LightPos"), -1, 0, 0, 1e-6f);
  expectVector(sky->getVector("v3LightPos"), -1, 0, 0, 1e-6f);
}

TEST_F(AtmoTest, SceneSettingsReachTheShaders) {
  atmo->m_hdrExposure = 1.5f;
  atmo->m_ESun = 10;
  atmo->bleed = 0.25f;
  atmo->scatter_strength = 2;
  // Takes the place of the wavelengths, so red becomes 1 / 0.5^4 = 16 and blue 1 / 2^4 = 0.0625.
  atmo->m_atmoColor = {0.5f, 1, 2};
  frames(1);
  EXPECT_FLOAT_EQ(sky->getFloat("fHdrExposure"), 1.5f);
  EXPECT_FLOAT_EQ(sky->getFloat("fKrESun"), 0.025f);
  EXPECT_FLOAT_EQ(sky->getFloat("fKmESun"), 0.01f);
  EXPECT_FLOAT_EQ(sky->getFloat("bleeding"), 0.25f);
  EXPECT_FLOAT_EQ(sky->getFloat("scatter_strength"), 2);
  expectVector(sky->getVector("v3InvWavelength"), 16, 1, 0.0625f, 1e-6f);
}

}  // namespace
}  // namespace nocturo
