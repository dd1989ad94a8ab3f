#pragma once
#include <string>

namespace nocturo {

class Engine;
class GoogleMap;
class RawImage;
class SceneObject;
class StaticMapFrame;
class _Map;
class _MapMoonSun;
class _googleMap;

// What the map page is built into: objects the rest of the scene already has.
// The render layers of the page's world: the globe, which the scene's other cameras show too,
// and the map's own markers, which only the map camera shows.
constexpr int kGlobeLayer = 8;
constexpr int kMapLayer = 9;

struct MapPageLinks {
  SceneObject* scripts = nullptr;   // "Scripts": its _Map is used, or one is added
  SceneObject* mapObjects = nullptr;  // UI_script.MapObjects; made when null
  SceneObject* mapPanel = nullptr;  // UI_script.map_ui: the page's panel (a RectTransform)
  SceneObject* earth = nullptr;     // the globe (Main.earth, UI_script.earth); made when null
  SceneObject* moon = nullptr;      // the bodies placed by _getMoonLocation
  SceneObject* sun = nullptr;
  // The bearings that _getMoonLocation turns to the azimuths (moon_map, sun_map) and its four
  // rise and set marks; made when null (then nothing turns them).
  SceneObject* moonBearing = nullptr;
  SceneObject* sunBearing = nullptr;
  SceneObject* moonRise = nullptr;
  SceneObject* moonSet = nullptr;
  SceneObject* sunRise = nullptr;
  SceneObject* sunSet = nullptr;
};

struct MapPageConfig {
  std::string staticMapsEndpoint;  // staticMapsEndpoint(installation's maps host)
  std::string apiKey;
  // The window back end has no compass: the page then says that the heading stays put.
  bool compassAvailable = true;
};

struct MapPage {
  _Map* map = nullptr;
  _MapMoonSun* moonSun = nullptr;
  _googleMap* staticMap = nullptr;
  SceneObject* mapObjects = nullptr;  // UI_script.MapObjects: active only on the map page
  SceneObject* earthBase = nullptr;
  SceneObject* earth = nullptr;
  SceneObject* mapCamera = nullptr;
  SceneObject* needle = nullptr;
  SceneObject* staticMapImage = nullptr;  // carries the RawImage
  StaticMapFrame* staticMapFrame = nullptr;  // puts the picture away and brings it out
  SceneObject* compassNote = nullptr;     // shown when the device has no compass
};

// Builds the map page: _Map on "Scripts" with the globe carrier (the globe is re-parented
// under it), the map camera looking straight down from above the place, the compass needle
// and the bearing arrows from the place toward the moon and the sun with their rise and set
// lines (the atmosphere's shell stays out of this view); the globe and the map's objects on
// their own layers, the only ones the map camera draws; in the panel the three mode buttons,
// the compass indicators and the static map with its markers, needle and refresh control.
MapPage composeMapPage(Engine& engine, const MapPageLinks& links, const MapPageConfig& config);

// "https://" + maps host + "/maps/api/staticmap". Without a key the installation's maps host is
// the reserved one that serveEmbeddedMaps answers in process.
std::string staticMapsEndpoint(const std::string& mapsHost);

}  // namespace nocturo
