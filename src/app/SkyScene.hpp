#pragma once
#include <memory>
#include <string>

#include "ui/PhaseDetailsScene.hpp"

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

// The part of the app's scene that the sky computation touches: the "Scripts" object with
// its components, the indicators, the bars and labels, the bodies.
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
  PhaseDetails phaseDetails;
  SceneObject* toast = nullptr;
  SceneObject* loading = nullptr;
  SceneObject* horizon = nullptr;
};

// Builds the app's scene with its configuration, without the start of a run (Main's
// runStartUp), and hands back that part.
// riseSet is the installation's "rise_set" ("almanac", or the geometric horizon).
SkyScene composeSkyScene(Engine& engine, const std::string& dataServerBaseUrl, const std::string& riseSet = "");

}  // namespace nocturo
