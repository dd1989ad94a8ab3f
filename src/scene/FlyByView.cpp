#include "scene/FlyByView.hpp"

#include "app/Main.hpp"
#include "platform/Engine.hpp"
#include "platform/Gui.hpp"
#include "platform/Render.hpp"
#include "scene/CameraZoom.hpp"
#include "scene/FlyByScene.hpp"
#include "scene/MainGUI.hpp"
#include "scene/RotateCamera.hpp"
#include "scene/RotateEarth.hpp"
#include "scene/RotateSun.hpp"

namespace nocturo {
namespace {

// Far beyond the app's sky (the sun stands 1,496 units out and its cameras see 5,000), so
// that neither draws the other's objects.
constexpr Vector3 kWhere{0, 0, 100000};

}  // namespace

void FlyByView::open() {
  if (open_) return;
  open_ = true;
  if (world) world->setActive(true);
  if (pages) pages->setActive(false);
  if (main) main->readsInput = false;
}

void FlyByView::close() {
  if (!open_) return;
  open_ = false;
  if (world) world->setActive(false);
  if (pages) pages->setActive(true);
  if (main) main->readsInput = true;
}

void FlyByView::update() {
  if (open_ && engine().input().getKeyDown("escape")) close();
}

void FlyByView::onGUI(Gui& gui) {
  if (!open_) return;
  const float h = static_cast<float>(engine().input().screenHeight());
  gui.beginArea({30, h - 50, 400, 30});
  gui.label({0, 0, 400, MainGUI::kRow}, "Esc: back to the pages");
  gui.endArea();
}

FlyByView& composeFlyByView(Engine& engine, SceneObject* pages, Main* main) {
  Scene& scene = engine.scene();
  SceneObject& root = scene.create("FlyBy");
  auto& view = root.addComponent<FlyByView>();
  view.pages = pages;
  view.main = main;
  SceneObject& world = scene.create("World", &root);
  world.localPosition = kWhere;
  view.world = &world;

  SceneObject& rig = scene.create("FlyByRig", &world);
  rig.localPosition = {0, 0, -60};
  auto& turn = rig.addComponent<RotateCamera>();
  SceneObject& cameraObject = scene.create("FlyByCamera", &rig);
  turn.cam = &cameraObject;
  cameraObject.addComponent<CameraZoom>();
  auto& camera = cameraObject.addComponent<Camera>();
  camera.depth = 10;  // over the app's cameras while the view is open
  camera.farClipPlane = 3000;

  SceneObject& sun = scene.create("FlyBySun", &world);
  sun.setLocalEulerAngles({10, 60, 0});
  sun.addComponent<Light>().intensity = 1;
  sun.addComponent<RotateSun>();

  // Not "Earth" nor "Moon": those names are the app's own globe and moon.
  MainGUI& gui = composeFlyByOverlay(engine, &world, {"Mars", "Jupiter", "Saturn", "Neptune", "Mercury", "Venus"});
  gui.gameObject().addComponent<RotateEarth>();
  world.setActive(false);
  return view;
}

}  // namespace nocturo
