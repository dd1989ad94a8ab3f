#pragma once
#include <memory>
#include <string>

namespace nocturo {

class Engine;
class Main;
class Material;
class MoonPhase;
class SceneObject;
class SetRiseTime;
class TextLabel;
class UI_script;
class _getMoonLocation;

// The part of the scene that the sky computation touches: the "Scripts" object with its
// components, the indicators, the bars and labels, the bodies and their markers.
struct SkyScene {
  SceneObject* scripts = nullptr;
  Main* main = nullptr;
  _getMoonLocation* moonLocation = nullptr;
  UI_script* ui = nullptr;
  MoonPhase* phaseBar = nullptr;
  SetRiseTime* sunBar = nullptr;
  SetRiseTime* moonBar = nullptr;
  TextLabel* nextFullLabel = nullptr;
  TextLabel* nextNewLabel = nullptr;
  SceneObject* toast = nullptr;
  SceneObject* loading = nullptr;
  SceneObject* horizon = nullptr;
};

// Builds that part of the scene with the app's configuration.
SkyScene composeSkyScene(Engine& engine, const std::string& dataServerBaseUrl);

}  // namespace nocturo
