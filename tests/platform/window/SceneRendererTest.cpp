// The 3D half of the window's renderer, drawn under the offscreen driver and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "WindowFixture.hpp"
#include "platform/Render.hpp"
#include "platform/gl/StarCatalogue.hpp"
#include "support/AtmosphereParameters.hpp"

namespace nocturo {
namespace {

using SceneRendererTest = WindowFixture;

// Draws small hand-built scenes and checks the pixels read back. Each test starts from an empty
// draw list, adds cameras from cameraAt and often meshes from sphere, and passes the list to
// drawAndRead; at, dominant and expectNear then judge the image. Rows count upwards from the
// bottom. A mesh or camera holds only the address of its material, so the materials are declared
// outside the loops and outlive each draw.
struct Rgb {
  int r, g, b;
};

Rgb at(const Image& image, int x, int yUp) {
  const uint8_t* p = WindowFixture::pixel(image, x, yUp);
  return {p[0], p[1], p[2]};
}

// The most frequent colour of the frame: the clear colour, whatever stars lie on it.
Rgb dominant(const Image& image) {
  // Each colour is packed as 0xRRGGBB with alpha left out, so (77, 26, 13) is counted under
  // 0x4D1A0D. An image without pixels would leave the map empty and nothing to take the maximum
  // of.
  std::map<uint32_t, int> counts;
  for (size_t i = 0; i < image.rgba.size(); i += 4)
    ++counts[(uint32_t{image.rgba[i]} << 16) | (uint32_t{image.rgba[i + 1]} << 8) | image.rgba[i + 2]];
  auto best = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
  return {static_cast<int>(best->first >> 16), static_cast<int>((best->first >> 8) & 0xFF), static_cast<int>(best->first & 0xFF)};
}

// Two levels absorb the rounding to bytes: a tint of 0.3 is 76.5 of 255 and may come back as 76 or
// 77.
void expectNear(Rgb actual, Rgb expected, int tolerance = 2) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

CameraDraw cameraAt(Vector3 position, Quaternion rotation = {}) {
  CameraDraw camera;
  camera.transform.position = position;
  camera.transform.rotation = rotation;
  camera.clear = CameraClear::SolidColor;
  camera.viewport = WindowFixture::wholeScreen();
  return camera;
}

MeshDraw sphere(const Material& material, Vector3 position, float diameter) {
  MeshDraw m;
  m.mesh = "sphere";
  m.material = &material;
  m.transform.position = position;
  m.transform.scale = {diameter, diameter, diameter};
  return m;
}

TEST_F(SceneRendererTest, CameraClearsItsViewportToItsSkyOrColour) {
  Material sky("skybox_night");
  sky.setColor("_Tint", {0.3f, 0.1f, 0.05f, 1});
  struct Case {
    const char* name;
    CameraClear clear;
    ScreenRect viewport;
    Rgb inside;
  } cases[] = {
      {"solid colour", CameraClear::SolidColor, wholeScreen(), {51, 102, 153}},
      {"sky material's tint", CameraClear::Skybox, wholeScreen(), {77, 26, 13}},
      {"left half only", CameraClear::SolidColor, {0, 0, kWidth / 2.0f, kHeight}, {51, 102, 153}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = emptyList();
    CameraDraw camera = cameraAt({});
    camera.clear = c.clear;
    camera.background = {0.2f, 0.4f, 0.6f, 1};
    camera.skybox = &sky;
    camera.viewport = c.viewport;
    list.cameras.push_back(camera);
    Image frame = drawAndRead(list);
    // A whole-screen frame is judged by its commonest colour, since a star could lie on a fixed
    // sample point. With only half the screen cleared, one point in each half is read, and the
    // right one must have stayed black.
    if (c.viewport.width == kWidth) {
      expectNear(dominant(frame), c.inside);
    } else {
      expectNear(at(frame, kWidth / 4, kHeight / 2), c.inside);
      expectNear(at(frame, 3 * kWidth / 4, kHeight / 2), {0, 0, 0});
    }
  }
}

// A camera under a later one shows wherever the later one's viewport leaves it room; the
// renderer skips it only when that viewport holds all of its own.
TEST_F(SceneRendererTest, AnEarlierCameraShowsWhereALaterOneLeavesRoom) {
  const float w = kWidth, h = kHeight;
  const Rgb backColour{255, 0, 0}, frontColour{0, 255, 0};
  struct Case {
    const char* name;
    ScreenRect back, front;
    Rgb left, right;  // at a quarter and three quarters across, half-way up
  } cases[] = {
      {"front over the left half", {0, 0, w, h}, {0, 0, w / 2, h}, frontColour, backColour},
      {"front over the whole screen", {0, 0, w, h}, {0, 0, w, h}, frontColour, frontColour},
      {"back on the right half, front on the left", {w / 2, 0, w / 2, h}, {0, 0, w / 2, h}, frontColour, backColour},
      {"back inside the front", {w / 2, 0, w / 4, h}, {0, 0, w, h}, frontColour, frontColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = emptyList();
    CameraDraw back = cameraAt({}), front = cameraAt({});
    back.background = {1, 0, 0, 1};
    back.viewport = c.back;
    front.background = {0, 1, 0, 1};
    front.viewport = c.front;
    // Cameras are drawn in list order, so green lies over red where the two viewports overlap.
    list.cameras = {back, front};
    Image frame = drawAndRead(list);
    expectNear(at(frame, kWidth / 4, kHeight / 2), c.left);
    expectNear(at(frame, 3 * kWidth / 4, kHeight / 2), c.right);
  }
}

TEST_F(SceneRendererTest, SphereAppearsWhereTheCameraProjectsIt) {
  Material sun("sun");
  sun.setColor("_Color", Color::white());
  const float f = 1.0f / std::tan(30.0f * 3.14159265f / 180.0f);  // 60° vertical field of view
  const float aspect = static_cast<float>(kWidth) / kHeight;
  struct Case {
    const char* name;
    Quaternion cameraRotation;
    Vector3 spherePosition;
    // In the tilted case the sphere is 10·sin 30° = 5 down and 10·cos 30° = 8.66 forward, which
    // puts it 10 units straight along the view.
    Vector3 inCamera;  // the sphere's centre in the camera's frame (x right, y up, z ahead)
  } cases[] = {
      {"straight ahead", {}, {0, 0, 10}, {0, 0, 10}},
      {"up and to the right", {}, {2, 1, 10}, {2, 1, 10}},
      {"down and to the left", {}, {-3, -1.5f, 12}, {-3, -1.5f, 12}},
      // Turned 90° about y the camera looks along +x and its right is −z.
      {"camera turned to +x", Quaternion::euler(0, 90, 0), {10, 0, -2}, {2, 0, 10}},
      // A positive x angle tilts the camera's view downwards.
      {"camera tilted down", Quaternion::euler(30, 0, 0), {0, -5, 8.660254f}, {0, 0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = emptyList();
    CameraDraw camera = cameraAt({}, c.cameraRotation);
    camera.meshes.push_back(sphere(sun, c.spherePosition, 1));
    list.cameras.push_back(camera);
    Image frame = drawAndRead(list);
    double sx = 0, sy = 0;
    int n = 0;
    // The mean position of the bright pixels stands for the sphere's centre on screen, as the
    // sphere is the only thing drawn.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (at(frame, x, y).r > 128) sx += x, sy += y, ++n;
    // Too few bright pixels would make the mean meaningless, and none would divide by zero.
    ASSERT_GT(n, 20);
    // Perspective divides by the distance, f scales to the range −1 to 1, and the last step maps
    // that to pixels. For (2, 1, 10) the height is 0.1 × 1.732 = 0.173, which lands at 0.587 of
    // the screen's height.
    float expectedX = (c.inCamera.x / c.inCamera.z * f / aspect + 1) / 2 * kWidth;
    float expectedY = (c.inCamera.y / c.inCamera.z * f + 1) / 2 * kHeight;
    EXPECT_NEAR(sx / n, expectedX, 1.5);
    EXPECT_NEAR(sy / n, expectedY, 1.5);
  }
}

TEST_F(SceneRendererTest, MaterialParametersReachTheShaderAndDoNotLeakToTheNextDraw) {
  // The left sphere comes first in the mesh list, so an emission colour that stayed set would turn
  // the plain moon after it blue.
  Material glowing("moon"), plain("moon"), earthDim("earth"), earthBright("earth");
  glowing.setColor("_EmissionColor", {0, 0, 1, 1});
  earthDim.setFloat("_LightScale", 0.5f);
  earthBright.setFloat("_LightScale", 1.0f);
  const float f = 1.7320508f;  // 1 / tan(30°)
  // The same projection as in the sphere test, for a body 10 units away: x is divided by the
  // distance, scaled by f and by height over width, and turned into a pixel column.
  auto screenX = [&](float x) { return static_cast<int>(kWidth / 2.0f * (1 + x / 10 * f * kHeight / kWidth)); };
  const int y = static_cast<int>(kHeight / 2.0f * (1 + 1.0f / 10 * f));
  auto sum = [](Rgb c) { return c.r + c.g + c.b; };
  struct Case {
    const char* name;
    const Material* left;
    const Material* right;
    Vector3 lightTravels;
  } cases[] = {
      // Light from beyond the bodies: the faces the camera sees are unlit.
      {"emission lights the moon it is set on, and only that one", &glowing, &plain, {0, 0, -1}},
      {"_LightScale brightens the Earth", &earthDim, &earthBright, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list = emptyList();
    // One grey picture on both, so only the parameter tells them apart.
    auto grey = std::make_shared<Image>(Image{1, 1, {128, 128, 128, 255}});
    list.textures.push_back({TextureCommand::Op::Create, 1, grey});
    CameraDraw camera = cameraAt({});
    camera.lights.push_back({c.lightTravels, Color::white(), 1});
    camera.meshes = {sphere(*c.left, {-2, 1, 10}, 2), sphere(*c.right, {2, 1, 10}, 2)};
    for (MeshDraw& m : camera.meshes) m.textures = {{"_MainTex", 1}};
    list.cameras.push_back(camera);
    Image frame = drawAndRead(list);
    Rgb left = at(frame, screenX(-2), y), right = at(frame, screenX(2), y);
    // The unlit side shows the emission alone: pure blue on the left, black on the right.
    if (c.left == &glowing) {
      expectNear(left, {0, 0, 255});
      expectNear(right, {0, 0, 0});
    } else {
      EXPECT_GT(sum(right), sum(left) + 30);
    }
  }
}

TEST_F(SceneRendererTest, StarFieldTurnsWithTheSkyRotation) {
  if (!std::filesystem::exists(kBrightStarCataloguePath)) GTEST_SKIP() << "no star catalogue";
  Material sky("skybox_night");
  auto draw = [&](float rotation) {
    // The lambda changes the one shared sky, which works because each frame is drawn and read back
    // before the next rotation is set.
    sky.setFloat("_Rotation", rotation);
    DrawList list = emptyList();
    CameraDraw camera = cameraAt({});
    camera.clear = CameraClear::Skybox;
    camera.skybox = &sky;
    list.cameras.push_back(camera);
    return drawAndRead(list);
  };
  auto starPixels = [](const Image& frame) {
    int n = 0;
    for (size_t i = 0; i < frame.rgba.size(); i += 4) n += frame.rgba[i] > 60;
    return n;
  };
  Image still = draw(0), turned = draw(90), fullTurn = draw(360);
  EXPECT_GT(starPixels(still), 20);
  EXPECT_NE(still.rgba, turned.rgba);
  int differing = 0;
  // The two frames need not match bit for bit, as 360° passes through floating-point arithmetic; a
  // channel counts as different only beyond 8 levels, and fewer than ten such channels may occur
  // in the frame.
  for (size_t i = 0; i < still.rgba.size(); ++i) differing += std::abs(still.rgba[i] - fullTurn.rgba[i]) > 8;
  EXPECT_LT(differing, 10) << "a whole turn brings the same sky back";
}

TEST_F(SceneRendererTest, AtmosphereGlowsOnTheSunlitLimbOnly) {
  // The sun is towards +x.
  auto atmosphere = [](Material& m) { testing::setAtmosphere(m, {1, 0, 0}); };
  Material ground("earth"), shell("atmosphere"), bareShell("atmosphere");
  atmosphere(ground);
  atmosphere(shell);
  auto draw = [&](const Material* shellMaterial) {
    DrawList list = emptyList();
    // From 3 units away the limb of a sphere of radius 1 lies at a slope of 1/√8 ≈ 0.354, or about
    // 0.61 of half the screen's height.
    CameraDraw camera = cameraAt({0, 0, -3});
    // Ground and shell are the same mesh at the same size, so light beyond the planet's disc comes
    // from the atmosphere material and not from a larger sphere.
    camera.meshes = {sphere(ground, {}, 2)};
    if (shellMaterial) camera.meshes.push_back(sphere(*shellMaterial, {}, 2));
    list.cameras.push_back(camera);
    return drawAndRead(list);
  };
  Image planet = draw(nullptr), glow = draw(&shell), none = draw(&bareShell);
  // Pixels the shell lit beyond the planet's disc, on the sun's side (the right third of the
  // disc's width) and on the far side (the left third); the poles lie on the terminator.
  int sunward = 0, nightward = 0;
  const int third = 25;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Rgb under = at(planet, x, y), over = at(glow, x, y);
      // A pixel counts when it is black with the planet alone and clearly lit with the shell
      // added. The planet's own black parts pass too, so shell light over its dark side would also
      // be counted.
      if (under.r + under.g + under.b > 0 || over.r + over.g + over.b < 60) continue;
      if (x > kWidth / 2 + third) ++sunward;
      if (x < kWidth / 2 - third) ++nightward;
    }
  EXPECT_GT(sunward, 20) << "a ring round the sunlit limb";
  EXPECT_EQ(nightward, 0) << "none round the night limb";
  EXPECT_EQ(none.rgba, planet.rgba) << "a shell without parameters draws nothing";
}

// Seen close, as the location page shows the globe once a place has turned it, the rim's glow
// stays the sky's blue: the scattering of shell points behind the planet once overflowed into
// a jagged band of saturated yellow, red and white along the limb.
TEST_F(SceneRendererTest, TheRimGlowStaysBlueSeenFromClose) {
  struct View {
    const char* what;
    Vector3 camera;
    Vector3 towardsSun;
  };
  const View views[] = {
      {"sun behind the viewer", {0, 0, -2.2f}, {0, 0, -1}},
      {"sun to the side", {0, 0, -2.2f}, {1, 0, -0.3f}},
      {"closer, sun above", {0, 0, -1.6f}, {0, 1, -0.5f}},
  };
  for (const View& v : views) {
    SCOPED_TRACE(v.what);
    Material ground("earth"), shell("atmosphere");
    testing::setAtmosphere(ground, v.towardsSun);
    testing::setAtmosphere(shell, v.towardsSun);
    auto draw = [&](bool withShell) {
      DrawList list = emptyList();
      CameraDraw camera = cameraAt(v.camera);
      camera.meshes = {sphere(ground, {}, 2)};
      if (withShell) camera.meshes.push_back(sphere(shell, {}, 2));
      list.cameras.push_back(camera);
      return drawAndRead(list);
    };
    Image planet = draw(false), glow = draw(true);
    int warm = 0, lit = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        Rgb under = at(planet, x, y), over = at(glow, x, y);
        const int r = over.r - under.r, b = over.b - under.b;
        if (r + b < 30) continue;
        ++lit;
        warm += r > b + 40;
      }
    EXPECT_GT(lit, 0) << "the shell glows somewhere";
    EXPECT_EQ(warm, 0) << "of " << lit << " pixels the shell lit";
  }
}


// The moon keeps its near side to the viewer, its north towards the celestial pole: seen from
// the north pole (the carrier's tilt at 90 + 115°) it is the same picture from the south, the
// east, the north or the west, level with it; from the south pole (−90 + 115°) the same picture
// upside down. A map fixed on the sphere showed each viewer another side of it.
TEST_F(SceneRendererTest, TheMoonShowsItsNearSideFromEverySide) {
  if (!std::filesystem::exists("/usr/share/openuniverse/textures/moon.jpg")) GTEST_SKIP() << "no moon map";
  Material moon("moon");
  auto seenFrom = [&](Vector3 eye, float tilt) {
    DrawList list = emptyList();
    CameraDraw camera = cameraAt(eye, Quaternion::lookRotation(Vector3{0, 0, 0} - eye));
    camera.meshes = {sphere(moon, {}, 2)};
    camera.meshes[0].transform.rotation = Quaternion::euler(0, 0, tilt);
    list.cameras.push_back(camera);
    return drawAndRead(list);
  };
  auto differing = [](const Image& a, const Image& b, bool turned) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x)
        for (int k = 0; k < 3; ++k) {
          const int bx = turned ? a.width - 1 - x : x, by = turned ? a.height - 1 - y : y;
          n += std::abs(WindowFixture::pixel(a, x, y)[k] - WindowFixture::pixel(b, bx, by)[k]) > 24;
        }
    return n;
  };
  const Image south = seenFrom({0, 0, -3}, 205);
  const int allowed = south.width * south.height * 3 / 200;
  const struct {
    const char* what;
    Vector3 eye;
    float tilt;
    bool turned;
  } views[] = {
      {"from the east", {3, 0, 0}, 205, false},
      {"from the north", {0, 0, 3}, 205, false},
      {"from the west", {-3, 0, 0}, 205, false},
      {"at the south pole, upside down", {0, 0, -3}, 25, true},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.what);
    EXPECT_LT(differing(south, seenFrom(v.eye, v.tilt), v.turned), allowed);
  }
}

}  // namespace
}  // namespace nocturo
