#include "map/MapPageScene.hpp"

#include <memory>

#include "map/_Map.hpp"
#include "map/_MapMoonSun.hpp"
#include "map/_googleMap.hpp"
#include "platform/Engine.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

constexpr Color kActive{0.25f, 0.7f, 1, 1};

// Where a control hangs on the panel: the panel's centre, its bottom edge or its top edge.
// The page fills the canvas, which is 1920 units tall in portrait and 1080 in landscape, so
// controls near an edge hang from that edge; offsets from the centre only hold in portrait.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kTop{0.5f, 1};

// The mode row sits above the page markers (40 units from the bottom, 40 tall) and its note
// below it; the map's own buttons sit under the common bar (260 units from the top).
constexpr float kModeRowY = 260;
constexpr float kNoteY = 160;
constexpr float kMapButtonsY = -360;

SceneObject& uiObject(Scene& scene, const std::string& name, SceneObject* parent, Vector2 at, Vector2 size,
                      Vector2 anchor = kCentre) {
  SceneObject& o = scene.create(name, parent);
  auto& rect = o.addComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return o;
}

ImageControl* button(Scene& scene, const std::string& name, SceneObject* parent, Vector2 at, Vector2 anchor,
                     const std::string& sprite, std::function<void()> onClick) {
  SceneObject& o = uiObject(scene, name, parent, at, {140, 140}, anchor);
  auto& image = o.addComponent<ImageControl>();
  image.sprite = Sprite{sprite};
  o.addComponent<Button>().onClick = std::move(onClick);
  return &image;
}

SceneObject& marker(Scene& scene, const std::string& name, SceneObject* parent, Color color, float size) {
  SceneObject& o = scene.create(name, parent);
  o.localScale = {size, size * 0.2f, size};
  auto& renderer = o.addComponent<MeshRenderer>();
  renderer.material = std::make_shared<Material>(name);
  renderer.material->setColor("_Color", color);
  return o;
}

// The globe on its carrier: radius 63, so that its top, where the place is turned to, is the
// origin of the horizon frame once the carrier stands at (0, -63, 0).
void composeGlobe(Scene& scene, const MapPageLinks& links, MapPage& page, _Map& map) {
  page.earthBase = &scene.create("EarthBase");
  page.earth = links.earth ? links.earth : &scene.create("Earth");
  page.earth->setParent(page.earthBase, false);
  page.earth->localPosition = {};
  page.earth->localScale = {63, 63, 63};
  if (!page.earth->getComponent<MeshRenderer>())
    page.earth->addComponent<MeshRenderer>().material = std::make_shared<Material>("earth");
  map.earth = page.earth;
  map.earth_base = page.earthBase;
}

// Looks straight down on the place; its own roll (0, 0, 90) puts north at the top.
void composeMapView(Scene& scene, MapPage& page, _Map& map) {
  SceneObject& rig = scene.create("MapCameraRig", page.mapObjects);
  rig.localPosition = {0, 12, 0};
  rig.setLocalEulerAngles({90, 0, 0});
  page.mapCamera = &scene.create("MapCamera", &rig);
  page.mapCamera->setLocalEulerAngles({0, 0, 90});
  auto& camera = page.mapCamera->addComponent<Camera>();
  camera.depth = 1;
  camera.fieldOfView = 40;
  camera.clearFlags = CameraClear::SolidColor;
  camera.backgroundColor = {0.04f, 0.05f, 0.1f, 1};
  page.mapCamera->setActive(false);
  map.mapCamera = page.mapCamera;

  page.needle = &marker(scene, "CompassNeedle", page.mapObjects, {0.9f, 0.2f, 0.15f, 1}, 0.6f);
  page.needle->localScale = {3, 0.05f, 0.3f};  // a bar along x: north-south when unturned
  map.needle = page.needle;
}

void composeModes(Scene& scene, SceneObject* panel, const MapPageConfig& config, MapPage& page, _Map& map) {
  map.button_staticMap = button(scene, "StaticMapButton", panel, {-180, kModeRowY}, kBottom, "mode_static",
                                [m = &map] { m->useCompass(0); });
  map.button_staticMap->color = kActive;
  map.button_compass = button(scene, "CompassButton", panel, {0, kModeRowY}, kBottom, "mode_compass",
                              [m = &map] { m->useCompass(1); });
  map.button_rotateMap = button(scene, "RotateMapButton", panel, {180, kModeRowY}, kBottom, "mode_rotate",
                                [m = &map] { m->useCompass(2); });
  map.onCompass = &uiObject(scene, "CompassOn", panel, {340, kModeRowY}, {80, 80}, kBottom);
  map.onCompass->addComponent<ImageControl>().sprite = Sprite{"compass_on"};
  map.offCompass = &uiObject(scene, "CompassOff", panel, {340, kModeRowY}, {80, 80}, kBottom);
  map.offCompass->addComponent<ImageControl>().sprite = Sprite{"compass_off"};
  page.compassNote = &uiObject(scene, "CompassNote", panel, {0, kNoteY}, {900, 50}, kBottom);
  auto& note = page.compassNote->addComponent<TextLabel>();
  note.text = "No compass on this device: the heading stays at north.";
  note.fontSize = 28;
  page.compassNote->setActive(!config.compassAvailable);
}

void composeStaticMap(Scene& scene, SceneObject* panel, const MapPageConfig& config, MapPage& page) {
  page.staticMapImage = &uiObject(scene, "StaticMap", panel, {0, 100}, {900, 900});
  page.staticMapImage->addComponent<RawImage>();
  auto& gm = page.staticMapImage->addComponent<_googleMap>();
  gm.map = page.staticMapImage;
  gm.google_mapAPI_path = config.staticMapsEndpoint;
  gm.api_key.key = config.apiKey;
  // The centre is always sent: without it a static map has nothing to show.
  gm.autoLocateCenter = false;
  gm.zoom = 11;
  auto arrow = [&](const std::string& name, const std::string& sprite) {
    SceneObject& o = uiObject(scene, name, page.staticMapImage, {0, 0}, {60, 420});
    o.addComponent<ImageControl>().sprite = Sprite{sprite};
    return &o;
  };
  gm.map_moon = arrow("MapMoon", "moon_arrow");
  gm.map_sun = arrow("MapSun", "sun_arrow");
  gm.needle = arrow("MapNeedle", "needle");
  gm.onCompass = &uiObject(scene, "MapCompassOn", page.staticMapImage, {400, 400}, {60, 60});
  gm.offCompass = &uiObject(scene, "MapCompassOff", page.staticMapImage, {400, 400}, {60, 60});
  button(scene, "RefreshMapButton", panel, {-340, kMapButtonsY}, kTop, "refresh", [g = &gm] { g->Refresh_map(); });
  button(scene, "MapCompassButton", panel, {340, kMapButtonsY}, kTop, "compass", [g = &gm] { g->useCompass(); });
  page.staticMap = &gm;
}

}  // namespace

MapPage composeMapPage(Engine& engine, const MapPageLinks& links, const MapPageConfig& config) {
  Scene& scene = engine.scene();
  MapPage page;
  SceneObject* scripts = links.scripts ? links.scripts : &scene.create("Scripts");
  page.map = scripts->getComponent<_Map>();
  if (!page.map) page.map = &scripts->addComponent<_Map>();
  page.mapObjects = links.mapObjects ? links.mapObjects : &scene.create("MapObjects");
  composeGlobe(scene, links, page, *page.map);
  composeMapView(scene, page, *page.map);

  SceneObject& markers = scene.create("MapMoonSun", page.mapObjects);
  page.moonSun = &markers.addComponent<_MapMoonSun>();
  page.moonSun->moon = links.moon;
  page.moonSun->sun = links.sun;
  page.moonSun->moon_map = &marker(scene, "MoonMapMarker", &markers, {0.9f, 0.9f, 0.8f, 1}, 0.4f);
  page.moonSun->sun_map = &marker(scene, "SunMapMarker", &markers, {1, 0.75f, 0.2f, 1}, 8);

  // Looking straight down, the map camera shows the globe and its markers and none of the sky.
  setLayerInChildren(*page.earthBase, kGlobeLayer);
  setLayerInChildren(*page.mapObjects, kMapLayer);
  page.mapCamera->getComponent<Camera>()->cullingMask = layerBit(kGlobeLayer) | layerBit(kMapLayer);

  SceneObject* panel = links.mapPanel ? links.mapPanel : &uiObject(scene, "MapPanel", nullptr, {}, {1080, 1920});
  // The map first, so that on a landscape screen the mode row is drawn over its lower edge.
  composeStaticMap(scene, panel, config, page);
  composeModes(scene, panel, config, page, *page.map);
  return page;
}

}  // namespace nocturo
