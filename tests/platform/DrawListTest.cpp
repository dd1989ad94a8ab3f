#include <gtest/gtest.h>

#include "platform/Gui.hpp"
#include "platform/Image.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "support/Printers.hpp"

namespace nocturo {
namespace {

// Shared helpers for building a canvas and looking up what was drawn. The pointers from drawnAt
// point into the last frame's list, so fetch them again after running another frame.
class DrawListTest : public testing::EngineFixture {
 protected:
  const DrawList& drawn() { return backend_.renderer().lastFrame(); }
  std::vector<const UiDraw*> drawnAt(const std::string& path) {
    std::vector<const UiDraw*> found;
    for (const UiDraw& d : drawn().ui)
      if (d.objectPath == path) found.push_back(&d);
    return found;
  }
  // A 1080 × 1920 canvas on a screen of the same size: one layout unit is one pixel.
  SceneObject& canvas() {
    SceneObject& c = scene().create("Canvas");
    c.addComponent<Canvas>();
    return c;
  }
  // With the anchors and pivot left alone, the position is the offset of the element's centre from
  // its parent's centre, with y pointing up.
  SceneObject& element(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
    SceneObject& o = scene().create(name, parent);
    auto& t = o.addComponent<RectTransform>();
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return o;
  }
};

TEST_F(DrawListTest, CamerasInDepthOrderWithTheSceneMeshesAndLights) {
  auto sky = std::make_shared<Material>("sky");
  engine().renderSettings().skybox = sky;
  // The camera to be drawn last is created first, so drawing in creation order would fail the
  // test.
  SceneObject& front = scene().create("Front");
  auto& overlay = front.addComponent<Camera>();
  overlay.depth = 1;
  overlay.clearFlags = CameraClear::SolidColor;
  overlay.backgroundColor = {0, 1, 0, 1};
  // Fractions of the 1080 × 1920 screen: x 0.5 gives 540, width 0.5 gives 540 and height 0.25
  // gives 480.
  overlay.viewportRect = {0.5f, 0, 0.5f, 0.25f};
  scene().create("Back").addComponent<Camera>().depth = -1;
  SceneObject& earth = scene().create("Earth");
  earth.localPosition = {0, 2, 0};
  earth.localScale = {3, 3, 3};
  SceneObject& moon = scene().create("Moon", &earth);
  moon.localPosition = {1, 0, 0};
  auto& mesh = moon.addComponent<MeshRenderer>();
  mesh.material = std::make_shared<Material>("moon");
  // An inactive object must add nothing, which is why one mesh is expected below.
  scene().create("Hidden").addComponent<MeshRenderer>().gameObject().setActive(false);
  SceneObject& sun = scene().create("Sun");
  // A quarter turn about y swings the light's forward direction from +z to +x.
  sun.setLocalEulerAngles({0, 90, 0});
  sun.addComponent<Light>().intensity = 0.5f;
  frames(1);

  ASSERT_EQ(drawn().cameras.size(), 2u);
  const CameraDraw& back = drawn().cameras[0];
  const CameraDraw& top = drawn().cameras[1];
  EXPECT_EQ(back.skybox, sky.get());
  EXPECT_EQ(top.clear, CameraClear::SolidColor);
  // A camera that clears to a solid colour carries no skybox, even though the scene has one.
  EXPECT_EQ(top.skybox, nullptr);
  EXPECT_EQ(top.background, (Color{0, 1, 0, 1}));
  EXPECT_EQ(top.viewport, (ScreenRect{540, 0, 540, 480}));
  ASSERT_EQ(back.meshes.size(), 1u);
  const MeshDraw& m = back.meshes[0];
  EXPECT_EQ(m.objectPath, "Earth/Moon");
  EXPECT_EQ(m.material, mesh.material.get());
  EXPECT_EQ(m.mesh, "sphere");
  // The parent's scale applies to the child's offset: 0 + 3 × 1 = 3 in x, and the parent's own 2
  // in y.
  EXPECT_NEAR(m.transform.position.x, 3, 1e-5f);
  EXPECT_NEAR(m.transform.position.y, 2, 1e-5f);
  EXPECT_EQ(m.transform.scale, (Vector3{3, 3, 3}));
  ASSERT_EQ(back.lights.size(), 1u);
  EXPECT_NEAR(back.lights[0].direction.x, 1, 1e-5f);
  EXPECT_FLOAT_EQ(back.lights[0].intensity, 0.5f);
}

// Each camera's list holds the meshes of its mask's layers and only those; a subtree given a
// layer carries it to its children, but a child added later keeps its own; lights reach all.
TEST_F(DrawListTest, EachCameraDrawsOnlyTheMeshesOfItsLayers) {
  auto meshAt = [&](const std::string& name, SceneObject* parent, int layer) -> SceneObject& {
    SceneObject& o = scene().create(name, parent);
    o.addComponent<MeshRenderer>();
    o.layer = layer;
    return o;
  };
  SceneObject& sky = meshAt("Sky", nullptr, 0);
  SceneObject& globe = meshAt("Globe", nullptr, 0);
  meshAt("Shell", &globe, 0);
  // This has to come after Shell is added and before Pin is: Shell moves to layer 8 with its
  // parent, while Pin keeps 9.
  setLayerInChildren(globe, 8);
  meshAt("Pin", &globe, 9);
  meshAt("Outside", &sky, 40);  // no such layer: in no mask, even the default one
  scene().create("Lamp").addComponent<Light>();
  struct Case {
    const char* camera;
    uint32_t mask;
    std::vector<std::string> meshes;
  };
  // Default sees Sky alone, because Globe and Shell have left layer 0 by the time the frame runs.
  // Paths are compared in order, a parent ahead of its children.
  const std::vector<Case> cases = {
      {"Everything", kAllLayers, {"Sky", "Globe", "Globe/Shell", "Globe/Pin"}},
      {"NotPins", kAllLayers & ~layerBit(9), {"Sky", "Globe", "Globe/Shell"}},
      {"Map", layerBit(8) | layerBit(9), {"Globe", "Globe/Shell", "Globe/Pin"}},
      {"Default", layerBit(0), {"Sky"}},
      {"Nothing", 0, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    auto& camera = scene().create(cases[i].camera).addComponent<Camera>();
    // Depth follows the index, so camera i in the drawn list belongs to case i.
    camera.depth = static_cast<float>(i);
    camera.cullingMask = cases[i].mask;
  }
  frames(1);

  ASSERT_EQ(drawn().cameras.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].camera);
    std::vector<std::string> paths;
    for (const MeshDraw& m : drawn().cameras[i].meshes) paths.push_back(m.objectPath);
    EXPECT_EQ(paths, cases[i].meshes);
    EXPECT_EQ(drawn().cameras[i].lights.size(), 1u);
  }
}

TEST_F(DrawListTest, CanvasElementsInDrawOrderAtTheirRectangles) {
  SceneObject& c = canvas();
  SceneObject& panel = element("Panel", &c, {0, 0}, {400, 200});
  panel.addComponent<ImageControl>().color = {1, 0, 0, 1};
  SceneObject& title = element("Title", &panel, {0, 50}, {300, 60});
  auto& label = title.addComponent<TextLabel>();
  label.text = "Tokyo";
  label.fontSize = 40;
  label.alignment = TextAlign::UpperLeft;
  element("Hidden", &panel, {0, 0}, {10, 10}).addComponent<ImageControl>().gameObject().setActive(false);
  frames(1);

  ASSERT_EQ(drawn().ui.size(), 2u);
  EXPECT_EQ(drawn().ui[0].objectPath, "Canvas/Panel");
  // Centred on the screen: (1080 − 400) / 2 = 340 and (1920 − 200) / 2 = 860.
  EXPECT_EQ(drawn().ui[0].rect, (ScreenRect{340, 860, 400, 200}));
  EXPECT_EQ(drawn().ui[0].color, (Color{1, 0, 0, 1}));
  const UiDraw& text = drawn().ui[1];
  EXPECT_EQ(text.kind, UiDraw::Kind::Text);
  EXPECT_EQ(text.text, "Tokyo");
  // The title's centre lies 50 above the panel's, at 1010, so its lower edge is at 1010 − 30 =
  // 980.
  EXPECT_EQ(text.rect, (ScreenRect{390, 980, 300, 60}));
  EXPECT_EQ(text.fontSize, 40);
  EXPECT_EQ(text.align, TextAlign::UpperLeft);
  // With no scroll view above it, an element is clipped to the whole screen.
  EXPECT_EQ(text.clip, (ScreenRect{0, 0, 1080, 1920}));
}

TEST_F(DrawListTest, AScrollViewClipsWhatLiesBelowIt) {
  SceneObject& c = canvas();
  SceneObject& view = element("View", &c, {0, 0}, {200, 100});
  view.addComponent<ScrollRect>();
  SceneObject& content = element("Content", &view, {0, -150}, {200, 400});
  content.addComponent<ImageControl>();
  frames(1);
  const auto drawnContent = drawnAt("Canvas/View/Content");
  ASSERT_EQ(drawnContent.size(), 1u);
  // The content spans y 610 to 1010, but the clip is the view's own rectangle, y 910 to 1010. The
  // element keeps its full size and the clip does the cutting.
  EXPECT_EQ(drawnContent[0]->clip, (ScreenRect{440, 910, 200, 100}));
}

// The indicator is a quad of the view's own, over what the view holds and under what comes
// after it; its thumb is the view's share of the content, at the share scrolled.
TEST_F(DrawListTest, AScrollViewShowsItsIndicatorOverItsContent) {
  SceneObject& c = canvas();
  SceneObject& view = element("View", &c, {0, 0}, {200, 100});  // x 440..640, y 910..1010
  auto& scroll = view.addComponent<ScrollRect>();
  scroll.indicatorColor = {1, 1, 1, 0.5f};
  SceneObject& content = element("Content", &view, {0, -150}, {200, 400});  // its top at the view's
  scroll.content = &content;
  element("Entry", &content, {0, 0}, {200, 100}).addComponent<ImageControl>();
  element("After", &c, {0, 0}, {50, 50}).addComponent<ImageControl>();
  struct Case {
    const char* name;
    float contentY;
    ScreenRect thumb;
  } cases[] = {
      // 8 pixels wide, 4 in from the edges: a track of 92, a thumb of its minimum 32.
      {"at the top", -150, {628, 974, 8, 32}},
      {"scrolled to the end", 150, {628, 914, 8, 32}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    content.getComponent<RectTransform>()->anchoredPosition.y = k.contentY;
    frames(1);
    std::vector<std::string> order;
    for (const UiDraw& d : drawn().ui) order.push_back(d.objectPath);
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas/View/Content/Entry", "Canvas/View", "Canvas/After"}));
    const auto indicator = drawnAt("Canvas/View");
    ASSERT_EQ(indicator.size(), 1u);
    EXPECT_EQ(indicator[0]->rect, k.thumb);
    EXPECT_EQ(indicator[0]->color.a, 0.5f);
  }
  content.getComponent<RectTransform>()->sizeDelta.y = 100;
  frames(1);
  EXPECT_TRUE(drawnAt("Canvas/View").empty()) << "all of it in view: no indicator";
}

TEST_F(DrawListTest, TexturesAreCreatedUpdatedAndDestroyedThroughTheList) {
  SceneObject& c = canvas();
  SceneObject& map = element("Map", &c, {0, 0}, {100, 100});
  auto& raw = map.addComponent<RawImage>();
  auto first = std::make_shared<const Image>(Image{1, 1, {1, 2, 3, 255}});
  auto second = std::make_shared<const Image>(Image{1, 1, {4, 5, 6, 255}});
  auto sky = std::make_shared<Material>("sky");
  sky->setTexture("_Tex", first);
  engine().renderSettings().skybox = sky;
  scene().create("Camera").addComponent<Camera>();

  raw.texture = first;
  frames(1);
  ASSERT_EQ(drawn().textures.size(), 2u);  // one per slot, though the picture is shared
  EXPECT_EQ(drawn().textures[0].op, TextureCommand::Op::Create);
  EXPECT_EQ(drawn().textures[1].op, TextureCommand::Op::Create);
  const TextureId skyId = drawn().cameras[0].skyboxTextures.at(0).second;
  const TextureId mapId = drawnAt("Canvas/Map").at(0)->texture;
  EXPECT_NE(skyId, mapId);

  frames(1);
  // Nothing changed since the last frame, so no texture is sent again.
  EXPECT_TRUE(drawn().textures.empty());

  // A different image in the same slot updates the existing texture under its old id; no new one
  // is created.
  raw.texture = second;
  frames(1);
  ASSERT_EQ(drawn().textures.size(), 1u);
  EXPECT_EQ(drawn().textures[0].op, TextureCommand::Op::Update);
  EXPECT_EQ(drawn().textures[0].id, mapId);
  EXPECT_EQ(drawn().textures[0].image, second);

  // A slot that is no longer drawn gives up its texture, and the command carries no image. The
  // skybox texture, still in use, is left alone.
  map.setActive(false);
  frames(1);
  ASSERT_EQ(drawn().textures.size(), 1u);
  EXPECT_EQ(drawn().textures[0].op, TextureCommand::Op::Destroy);
  EXPECT_EQ(drawn().textures[0].id, mapId);
  EXPECT_FALSE(drawn().textures[0].image);
}

class Overlay : public Component {
 public:
  int clicks = 0;
  void onGUI(Gui& gui) override {
    // Controls are placed relative to the area, so the button at y 30 lies 50 below the top of the
    // screen.
    gui.beginArea({100, 20, 150, 500});
    gui.label({0, 0, 150, 20}, "Press F2 to hide GUI");
    if (gui.button({0, 30, 150, 40}, "Quit")) ++clicks;
    gui.endArea();
  }
};

TEST_F(DrawListTest, TheOverlayDrawsAfterTheCanvasesInTopLeftCoordinates) {
  element("Back", &canvas(), {0, 0}, {1080, 1920}).addComponent<ImageControl>();
  auto& overlay = scene().create("GUI").addComponent<Overlay>();
  frames(1);
  ASSERT_EQ(drawn().ui.size(), 4u);
  EXPECT_EQ(drawn().ui[0].objectPath, "Canvas/Back");
  EXPECT_EQ(drawn().ui[1].text, "Press F2 to hide GUI");
  // Flipped to count from the bottom: 1920 − 20 − 20 = 1880. The button becomes 1920 − 50 − 40 =
  // 1830, and the area's clip 1920 − 20 − 500 = 1400.
  EXPECT_EQ(drawn().ui[1].rect, (ScreenRect{100, 1880, 150, 20}));
  EXPECT_EQ(drawn().ui[3].text, "Quit");
  EXPECT_EQ(drawn().ui[3].rect, (ScreenRect{100, 1830, 150, 40}));
  EXPECT_EQ(drawn().ui[3].clip, (ScreenRect{100, 1400, 150, 500}));

  // Released over the button after a press over it: one click. Pressed elsewhere: none.
  struct Case {
    Vector3 press, release;
    int clicks;
  };
  // Mouse positions also count from the bottom: the button covers x 100 to 250 and y 1830 to 1870,
  // so (10, 10) and (500, 500) miss it.
  for (const Case& c : {Case{{175, 1850}, {180, 1845}, 1}, Case{{10, 10}, {175, 1850}, 0},
                        Case{{175, 1850}, {500, 500}, 0}}) {
    SCOPED_TRACE(c.clicks);
    overlay.clicks = 0;
    backend_.input.setMousePosition(c.press);
    backend_.input.pressMouse(0);
    // The press needs a frame of its own, so that the overlay sees it before the release arrives.
    frames(1);
    backend_.input.setMousePosition(c.release);
    backend_.input.releaseMouse(0);
    // The second frame would reveal a click that is counted twice.
    frames(2);
    EXPECT_EQ(overlay.clicks, c.clicks);
  }
}

TEST_F(DrawListTest, HeadlessCapturePaintsTheFlatQuads) {
  scene().create("Camera").addComponent<Camera>().backgroundColor = {0, 0, 1, 1};
  SceneObject& c = canvas();
  SceneObject& bar = element("Bar", &c, {0, 0}, {1080, 960});
  // Anchors and pivot at the bottom centre make the bar fill y 0 to 960, the lower half. Left
  // centred, it would cover 480 to 1440 and miss the lower sample point.
  bar.getComponent<RectTransform>()->anchorMin = {0.5f, 0};
  bar.getComponent<RectTransform>()->anchorMax = {0.5f, 0};
  bar.getComponent<RectTransform>()->pivot = {0.5f, 0};
  bar.addComponent<ImageControl>().color = {1, 0, 0, 1};
  const std::string path = dataDir_.file("shot.png");
  // The capture is requested before the frame that it records; the file is there once that frame
  // has run.
  engine().capture().captureScreenshot(path);
  frames(1);
  auto bytes = Files::readText(path);
  ASSERT_TRUE(bytes);
  auto image = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
  ASSERT_TRUE(image) << image.error();
  // Rows of the decoded image run from the top down, four bytes to a pixel, unlike the bottom-up
  // screen rectangles.
  auto pixel = [&](int x, int y) { return &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4]; };
  EXPECT_EQ(pixel(10, 10)[2], 255);                  // top half: the clear colour
  EXPECT_EQ(pixel(10, image->height - 10)[0], 255);  // bottom half: the red bar
  EXPECT_EQ(pixel(10, image->height - 10)[2], 0);
}

}  // namespace
}  // namespace nocturo
