/*
 * Composes the planet overlay in one pass. Each name yields a prototype, which MainGUI lists, and
 * a template under the same name, from which MainGUI later makes the planet it shows. Both come
 * from planetModel, so they share tilt, scale and material name.
 */
#include "scene/FlyByScene.hpp"

#include <memory>

#include "platform/Engine.hpp"
#include "platform/Render.hpp"
#include "scene/MainGUI.hpp"

namespace nocturo {
namespace {

SceneObject& planetModel(Scene& scene, const std::string& name, SceneObject* parent) {
  SceneObject& o = scene.create(name, parent);
  o.setLocalEulerAngles({0, 0, -23.44f});  // the Earth's axial tilt, for every model alike
  o.localScale = {10, 10, 10};
  o.addComponent<MeshRenderer>().material = std::make_shared<Material>(name);
  return o;
}

}  // namespace

MainGUI& composeFlyByOverlay(Engine& engine, SceneObject* parent, const std::vector<std::string>& planetNames) {
  Scene& scene = engine.scene();
  SceneObject& prototypes = scene.create("PlanetPrototypes", parent);
  prototypes.setActive(false);
  SceneObject& host = scene.create("Planets", parent);
  auto& gui = host.addComponent<MainGUI>();
  for (const std::string& name : planetNames) {
    gui.planets.push_back(&planetModel(scene, name, &prototypes));
    // The name is captured by value: the template runs later, when planetNames may be gone.
    scene.registerTemplate(name, [name](Scene& s, SceneObject* p) -> SceneObject& { return planetModel(s, name, p); });
  }
  return gui;
}

}  // namespace nocturo
