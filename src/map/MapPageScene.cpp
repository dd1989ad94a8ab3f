#include "map/MapPageScene.hpp"

#include <memory>

#include "map/BearingArtwork.hpp"
#include "map/StaticMapFrame.hpp"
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

// Pixels of the markers' pictures; their scene sizes keep the same proportions.
constexpr int kArrowPixels[2] = {96, 576};
constexpr int kLinePixels[2] = {48, 576};
constexpr int kNeedlePixels[2] = {64, 256};

// A picture lying flat on the ground, w × h scene units centred on its carrier, its top toward
// north (−x, the direction an azimuth of 0 turns to) and its right toward east (+z).
SceneObject& sign(Scene& scene, const std::string& name, SceneObject* carrier, Image picture, float w, float h) {
  SceneObject& o = scene.create(name, carrier);
  o.setLocalEulerAngles({90, -90, 0});
  o.localScale = {w, h, 1};
  auto& renderer = o.addComponent<MeshRenderer>();
  renderer.mesh = "quad";
  renderer.material = std::make_shared<Material>("marker");
  renderer.material->setTexture("_MainTex", std::make_shared<const Image>(std::move(picture)));
  return o;
}

SceneObject* orMade(Scene& scene, SceneObject* given, const std::string& name, SceneObject* parent) {
  return given ? given : &scene.create(name, parent);
}

// Within the map camera's view at every place and in both orientations: the view shows about
// 4.4 units either side of the place across its shorter side, less what the page's bars cover.
constexpr float kSunReach = 1.7f, kMoonReach = 1.55f, kLineReach = 2.0f;

void composeBearing(Scene& scene, BearingBody body, SceneObject* bearing, float reach, SceneObject*& up,
                    SceneObject*& down) {
  const float width = reach * 2 * kArrowPixels[0] / kArrowPixels[1];
  up = &sign(scene, "Up", bearing, bearingArrow(body, true, kArrowPixels[0], kArrowPixels[1]), width, reach * 2);
  down = &sign(scene, "Down", bearing, bearingArrow(body, false, kArrowPixels[0], kArrowPixels[1]), width, reach * 2);
  down->setActive(false);
}

// The rise and set marks stand at the place, turned to the azimuths of the crossings.
void composeCrossing(Scene& scene, BearingBody body, bool rise, SceneObject* mark, SceneObject* markers) {
  mark->setParent(markers, false);
  mark->localPosition = {};
  const float width = kLineReach * 2 * kLinePixels[0] / kLinePixels[1];
  sign(scene, "Line", mark, crossingLine(body, rise, kLinePixels[0], kLinePixels[1]), width, kLineReach * 2);
}

void composeBearings(Scene& scene, const MapPageLinks& links, MapPage& page) {
  SceneObject& markers = scene.create("MapMoonSun", page.mapObjects);
  _MapMoonSun& m = markers.addComponent<_MapMoonSun>();
  page.moonSun = &m;
  m.moon = links.moon;
  m.sun = links.sun;
  m.atPlace = true;
  m.moon_map = orMade(scene, links.moonBearing, "MoonBearing", &markers);
  m.sun_map = orMade(scene, links.sunBearing, "SunBearing", &markers);
  SceneObject* parent = m.moon_map->parent() ? m.moon_map->parent() : &markers;
  // The lines first: the arrows are drawn over them, the moon's over the sun's.
  composeCrossing(scene, BearingBody::Sun, true, orMade(scene, links.sunRise, "SunRise", parent), parent);
  composeCrossing(scene, BearingBody::Sun, false, orMade(scene, links.sunSet, "SunSet", parent), parent);
  composeCrossing(scene, BearingBody::Moon, true, orMade(scene, links.moonRise, "MoonRise", parent), parent);
  composeCrossing(scene, BearingBody::Moon, false, orMade(scene, links.moonSet, "MoonSet", parent), parent);
  composeBearing(scene, BearingBody::Sun, m.sun_map, kSunReach, m.sun_up, m.sun_down);
  composeBearing(scene, BearingBody::Moon, m.moon_map, kMoonReach, m.moon_up, m.moon_down);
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

  // Red end north (−x) when unturned; the heading turns it about the vertical.
  page.needle = &scene.create("CompassNeedle", page.mapObjects);
  sign(scene, "Needle", page.needle, compassNeedle(kNeedlePixels[0], kNeedlePixels[1]), 0.25f, 1.0f);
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

// A child of the picture stretched over a part of it: fractions of its width and height.
SceneObject& part(Scene& scene, const std::string& name, SceneObject* parent, Vector2 from, Vector2 to) {
  SceneObject& o = scene.create(name, parent);
  auto& rect = o.addComponent<RectTransform>();
  rect.anchorMin = from;
  rect.anchorMax = to;
  rect.sizeDelta = {};
  return o;
}

void icon(SceneObject& o, const std::string& sprite, Color colour) {
  auto& image = o.addComponent<ImageControl>();
  image.sprite = Sprite{sprite};
  image.color = colour;
}

RawImage& picture(SceneObject& o, Image image) {
  auto& raw = o.addComponent<RawImage>();
  raw.texture = std::make_shared<const Image>(std::move(image));
  raw.raycastTarget = false;
  return raw;
}

// An arrow over the picture from its centre, filled and hollow in turn.
SceneObject* pictureBearing(Scene& scene, const std::string& name, SceneObject* map, BearingBody body,
                            SceneObject*& up, SceneObject*& down) {
  constexpr float kHalfWidth = 0.4f * kArrowPixels[0] / kArrowPixels[1];
  SceneObject& o = part(scene, name, map, {0.5f - kHalfWidth, 0.1f}, {0.5f + kHalfWidth, 0.9f});
  up = &part(scene, "Up", &o, {0, 0}, {1, 1});
  picture(*up, bearingArrow(body, true, kArrowPixels[0], kArrowPixels[1]));
  down = &part(scene, "Down", &o, {0, 0}, {1, 1});
  picture(*down, bearingArrow(body, false, kArrowPixels[0], kArrowPixels[1]));
  down->setActive(false);
  return &o;
}

void composeStaticMap(Scene& scene, SceneObject* panel, const MapPageConfig& config, MapPage& page) {
  page.staticMapImage = &uiObject(scene, "StaticMap", panel, {0, 80}, {860, 860});
  page.staticMapImage->addComponent<RawImage>();
  auto& gm = page.staticMapImage->addComponent<_googleMap>();
  gm.map = page.staticMapImage;
  gm.google_mapAPI_path = config.staticMapsEndpoint;
  gm.api_key.key = config.apiKey;
  // The centre is always sent: without it a static map has nothing to show.
  gm.autoLocateCenter = false;
  gm.zoom = 11;
  auto& frame = page.staticMapImage->addComponent<StaticMapFrame>();
  frame.map = &gm;
  frame.veil = &part(scene, "MapVeil", page.staticMapImage, {0, 0}, {1, 1});
  frame.veil->addComponent<ImageControl>().color = {0.05f, 0.06f, 0.12f, 0.96f};
  SceneObject& note = part(scene, "Text", frame.veil, {0.05f, 0.55f}, {0.95f, 0.65f});
  auto& caption = note.addComponent<TextLabel>();
  caption.text = "No map of this place yet";
  caption.fontSize = 36;
  frame.veil->setActive(false);
  gm.map_sun = pictureBearing(scene, "MapSun", page.staticMapImage, BearingBody::Sun, frame.sunUp, frame.sunDown);
  gm.map_moon = pictureBearing(scene, "MapMoon", page.staticMapImage, BearingBody::Moon, frame.moonUp, frame.moonDown);
  // The needle in the top-left corner, clear of the bearings; the map's own north arrow
  // stands in the top-right one.
  gm.needle = &part(scene, "MapNeedle", page.staticMapImage, {0.03f, 0.72f}, {0.09f, 0.96f});
  picture(*gm.needle, compassNeedle(kNeedlePixels[0], kNeedlePixels[1]));
  gm.onCompass = &part(scene, "MapCompassOn", page.staticMapImage, {0.1f, 0.9f}, {0.16f, 0.96f});
  // Ink of the paper map's own labels: white icons would vanish on it.
  constexpr Color kInk{0.16f, 0.16f, 0.2f, 1};
  icon(*gm.onCompass, "compass_on", kInk);
  gm.offCompass = &part(scene, "MapCompassOff", page.staticMapImage, {0.1f, 0.9f}, {0.16f, 0.96f});
  icon(*gm.offCompass, "compass_off", kInk);
  SceneObject& close = part(scene, "CloseMapButton", page.staticMapImage, {0.86f, 0.72f}, {0.98f, 0.84f});
  icon(close, "close", kInk);
  close.addComponent<Button>().onClick = [f = &frame] { f->hide(); };
  button(scene, "RefreshMapButton", panel, {-340, kMapButtonsY}, kTop, "refresh", [f = &frame] { f->show(); });
  button(scene, "MapCompassButton", panel, {340, kMapButtonsY}, kTop, "compass", [g = &gm] { g->useCompass(); });
  page.staticMap = &gm;
  page.staticMapFrame = &frame;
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

  composeBearings(scene, links, page);

  // Looking straight down, the map camera shows the globe and its markers and none of the sky.
  setLayerInChildren(*page.earthBase, kGlobeLayer);
  // Nor the atmosphere's shell: a map seen from straight above shows the ground, not a rim of
  // sky round the globe.
  if (SceneObject* shell = page.earth->findChild("Atmosphere")) setLayerInChildren(*shell, 0);
  setLayerInChildren(*page.mapObjects, kMapLayer);
  page.mapCamera->getComponent<Camera>()->cullingMask = layerBit(kGlobeLayer) | layerBit(kMapLayer);

  SceneObject* panel = links.mapPanel ? links.mapPanel : &uiObject(scene, "MapPanel", nullptr, {}, {1080, 1920});
  // The map first, so that on a landscape screen the mode row is drawn over its lower edge.
  composeStaticMap(scene, panel, config, page);
  composeModes(scene, panel, config, page, *page.map);
  return page;
}

std::string staticMapsEndpoint(const std::string& mapsHost) { return "https://" + mapsHost + "/maps/api/staticmap"; }

}  // namespace nocturo
