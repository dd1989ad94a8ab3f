#pragma once
#include <string>
#include <vector>

namespace nocturo {

class Engine;
class MainGUI;
class SceneObject;

// Builds the fly-by overlay: one hidden prototype and stored template per planet name (a
// sphere with a material of that name), and MainGUI on an object named "Planets" at the
// origin, which shows the first of them.
MainGUI& composeFlyByOverlay(Engine& engine, SceneObject* parent, const std::vector<std::string>& planetNames);

}  // namespace nocturo
