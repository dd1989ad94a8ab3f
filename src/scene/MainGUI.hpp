#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Gui.hpp"

namespace nocturo {

class SceneObject;

// The fly-by overlay: a column of planet buttons with "Quit" at the top right, and the help
// text of the fly-by keys at the top left. F1 shows or hides the help, F2 the whole overlay.
class MainGUI : public Component {
 public:
  // Planet models to choose from: hidden prototypes, each also registered as a stored template
  // under its own name. The first is shown at start.
  std::vector<SceneObject*> planets;
  bool dispHelp = false;
  bool hideGui = false;
  SceneObject* displayedPlanet = nullptr;

  void start() override;
  void update() override;
  void onGUI(Gui& gui) override { drawOverlay(gui); }
  // One GUI pass on any overlay with beginArea/endArea/label/button in top-left pixels.
  template <typename Overlay>
  void drawOverlay(Overlay& gui);

  // Replaces the shown planet by a fresh instance of planets[index].
  void showPlanet(size_t index);
  static const std::array<const char*, 20>& helpLines();

  // Overlay geometry, pixels.
  static constexpr float kRow = 24;

 private:
  int screenWidth() const;
  std::string planetName(size_t index) const;
  void quit();
};

template <typename Overlay>
void MainGUI::drawOverlay(Overlay& gui) {
  if (hideGui) return;
  const float width = static_cast<float>(screenWidth());
  gui.beginArea({width - 180, 20, 150, 500});
  float y = 0;
  gui.label({0, y, 150, kRow}, "Press F2 to hide GUI");
  y += kRow;
  for (size_t i = 0; i < planets.size(); ++i, y += kRow + 4)
    if (planets[i] && gui.button({0, y, 150, kRow}, planetName(i))) showPlanet(i);
  if (gui.button({0, y, 150, kRow}, "Quit")) quit();
  gui.endArea();

  gui.beginArea({30, 20, 250, 600});
  if (!dispHelp) {
    gui.label({0, 0, 250, kRow}, "Press F1 to show help");
  } else {
    gui.label({0, 0, 250, kRow}, "Press F1 to hide help");
    float line = 2 * kRow;  // a line break after the first label
    for (const char* text : helpLines()) {
      gui.label({0, line, 250, kRow}, text);
      line += kRow;
    }
  }
  gui.endArea();
}

}  // namespace nocturo
