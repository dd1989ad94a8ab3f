#pragma once
#include "app/SceneConfig.hpp"
#include "listview/SampleListScene.hpp"
#include "map/MapPageScene.hpp"
#include "share/ShareScene.hpp"
#include "ui/MonthViewScene.hpp"
#include "ui/PhaseDetailsScene.hpp"

namespace nocturo {

class DateViewer;
class Engine;
class FlyByView;
class Main;
class MoonPhase;
class SceneObject;
class SetRiseTime;
class TextLabel;
class UI_script;
class _LocationUI_Main;
class _Map;
class _getMoonLocation;
class _getUsrLocation;

// Handles on the app's scene, for the code that drives it from outside (the sky report,
// scripted sessions, tests). Everything here can also be found in the scene by name.
struct AppScene {
  // The "Scripts" object and its components.
  SceneObject* scripts = nullptr;
  Main* main = nullptr;
  _getMoonLocation* moonLocation = nullptr;
  _getUsrLocation* placeServices = nullptr;
  UI_script* ui = nullptr;
  _LocationUI_Main* cityList = nullptr;
  _Map* map = nullptr;
  // The 3D world.
  SceneObject* cameraRig = nullptr;
  SceneObject* horizon = nullptr;
  SceneObject* moon = nullptr;
  SceneObject* sun = nullptr;
  SceneObject* earth = nullptr;
  SceneObject* mapObjects = nullptr;
  // The canvas and its pages.
  SceneObject* canvas = nullptr;
  SceneObject* locationPage = nullptr;
  SceneObject* mapPage = nullptr;
  SceneObject* phasePage = nullptr;
  SceneObject* infoPanel = nullptr;
  SceneObject* commonBar = nullptr;
  SceneObject* toast = nullptr;
  SceneObject* loading = nullptr;
  // Widgets.
  DateViewer* dateViewer = nullptr;
  TextLabel* cityName = nullptr;  // in the common bar
  SceneObject* favCity = nullptr;
  SceneObject* gpsCity = nullptr;
  SceneObject* cityListContent = nullptr;  // tagged "CityNameList"
  MoonPhase* phaseBar = nullptr;
  SetRiseTime* sunBar = nullptr;
  SetRiseTime* moonBar = nullptr;
  TextLabel* nextFullLabel = nullptr;
  TextLabel* nextNewLabel = nullptr;
  PhaseDetails phaseDetails;
  MonthView monthView;        // the moon's month over the pages  // the sun's day strip, the moon's state, the rise/set convention
  // The map page's globe, camera, markers and static map; the share control.
  MapPage mapPageParts;
  FlyByView* flyBy = nullptr;
  ShareScene share;
  // The sample of the recyclable list, on a panel opened from the info panel.
  SceneObject* sampleListPanel = nullptr;
  SampleListScene sampleList;
};

// Builds the whole scene of the app: the "Scripts" object, the world, the canvas with the
// three pages, the common bar, the indicators, and the stored templates.
AppScene composeScene(Engine& engine, const SceneConfig& config);
// Only what showing one moment needs: "Scripts" with UI_script, _getMoonLocation and Main,
// the world, the phase page and the indicators (the rest of the handles stay empty).
AppScene composeSkyPart(Engine& engine, const SceneConfig& config);

}  // namespace nocturo
