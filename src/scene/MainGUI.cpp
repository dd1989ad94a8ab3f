/*
 * Holds the state behind the overlay that drawOverlay paints. Key releases flip the two flags, and
 * a planet button leads to showPlanet, which swaps the displayed instance for a new one.
 */
#include "scene/MainGUI.hpp"

#include "platform/Engine.hpp"

namespace nocturo {

const std::array<const char*, 20>& MainGUI::helpLines() {
  static const std::array<const char*, 20> lines = {
      "CAMERA FLYBY COMMANDS :", "Space: Move forward", "C: Move backward", "Up arrow: Move upward",
      "Down arrow: Move downward", "Left arrow: Move Left", "Right arrow: Move Right", "Q: Turn left",
      "D: Turn right", "Z: Turn up", "S: Turn down", "A: Rotate left", "E: Rotate right",
      "Del: Rotate Sun left", "Page Down: Rotate Sun right", "Home: Rotate Sun top",
      "End: Rotate Sun bottom", "Mouse scroll wheel: Zoom-In/Zoom-Out", "Left Click: Rotate Sun",
      "Right click: Rotate Earth"};
  return lines;
}

void MainGUI::start() {
  dispHelp = false;
  hideGui = false;
  if (!planets.empty()) showPlanet(0);
}

void MainGUI::update() {
  const Input& input = engine().input();
  if (input.getKeyUp("f1")) dispHelp = !dispHelp;
  if (input.getKeyUp("f2")) hideGui = !hideGui;
}

void MainGUI::showPlanet(size_t index) {
  // An index past the end or an empty slot leaves the current planet in place.
  if (index >= planets.size() || !planets[index]) return;
  Scene& scene = engine().scene();
  if (displayedPlanet) scene.destroy(*displayedPlanet);
  // Cleared before the new instance is made, so a missing template leaves null here and not a
  // pointer to the destroyed planet.
  displayedPlanet = nullptr;
  const SceneObject& planet = *planets[index];
  // The prototype's name is the template key, so renaming a prototype breaks the lookup.
  SceneObject* instance = scene.instantiate(planet.name());
  if (!instance) return;
  instance->setPosition(gameObject().position());
  instance->setRotation(planet.rotation());
  instance->setParent(&gameObject(), true);
  instance->setActive(true);
  displayedPlanet = instance;
}

int MainGUI::screenWidth() const { return engine().input().screenWidth(); }
// Needs a valid index and a filled slot; drawOverlay tests the slot first.
std::string MainGUI::planetName(size_t index) const { return planets[index]->name(); }
void MainGUI::quit() { engine().quit(); }

}  // namespace nocturo
