#include "app/Main.hpp"
#include "app/SceneComposition.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Engine.hpp"
#include "platform/Render.hpp"
#include "scene/Atmo.hpp"
#include "scene/LookAt.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// Scene units are 100,000 km around the observer; the globe is a model of its own size, a
// unit sphere scaled to its radius.
constexpr float kGlobeRadius = 63;       // its top is the observer, at the origin
constexpr float kMoonDiameter = 0.6f;    // enlarged about 17 times, so its phase reads
constexpr float kSunDiameter = 100;      // at 1496 units: about the size of the moon
constexpr float kCameraFarClip = 5000;   // beyond the sun's 1496 units
// Until the first computation places it, the sun waits below the horizon at its distance: at
// the origin its sphere would fill the view of the rig above the globe, and hold the rig
// inside it at the horizon's centre. (The moon is small enough to wait at the origin.)
constexpr Vector3 kSunAtRest{0, -1496, 0};
// Sunlight: the sun's LookAt turns it towards what the rig looks at (the observer, or the
// moon on the phase page), so a light on it falls from the sun onto those. Full strength, as
// the moon's phase needs a lit face; the twilight light only adds a tint of the band.
constexpr float kSunlight = 1;

MeshRenderer& mesh(SceneObject& o, std::shared_ptr<Material> material, const char* shape = "sphere") {
  auto& r = o.addComponent<MeshRenderer>();
  r.material = std::move(material);
  r.mesh = shape;
  return r;
}

// The globe's ground and, a little above it, the shell of its atmosphere, both lit by the
// scattering parameters of the sun's direction.
void composeAtmosphere(SceneParts& parts, SceneObject& earth) {
  auto ground = std::make_shared<Material>("earth");
  mesh(earth, ground);
  SceneObject& shell = parts.object("Atmosphere", &earth);
  shell.localScale = {Atmo::m_outerScaleFactor, Atmo::m_outerScaleFactor, Atmo::m_outerScaleFactor};
  auto& atmo = earth.addComponent<Atmo>();
  atmo.m_groundMaterial = ground;
  atmo.m_skyMaterial = mesh(shell, std::make_shared<Material>("atmosphere")).material;
}

void composeCameras(SceneParts& parts, AppScene& s, Main& main) {
  s.cameraRig = &parts.object("CameraRig", nullptr, {0, 63, 0});
  s.cameraRig->addComponent<LookAt>();
  auto& camera = parts.object("BgCamera", s.cameraRig).addComponent<Camera>();
  camera.farClipPlane = kCameraFarClip;
  main.bg_cam = &camera;
  parts.object("Target");
}

void composeBodies(SceneParts& parts, _getMoonLocation& m, AppScene& s, const std::shared_ptr<Material>& moonMaterial) {
  s.horizon = &parts.object("Horizon");
  s.moon = m.moon_main = &parts.object("Moon", s.horizon);
  m.moon_rotate = &parts.object("MoonRotate", m.moon_main);
  m.moon_rotate->localScale = {kMoonDiameter, kMoonDiameter, kMoonDiameter};
  mesh(*m.moon_rotate, moonMaterial);
  s.sun = m.sun_main = &parts.object("Sun", s.horizon, kSunAtRest);
  m.sun_main->setTag("Sun");
  m.sun_main->localScale = {kSunDiameter, kSunDiameter, kSunDiameter};
  m.sun_main->addComponent<LookAt>();
  mesh(*m.sun_main, std::make_shared<Material>("sun"));
  m.sun_main->addComponent<Light>().intensity = kSunlight;
}

// The map's own objects: the bearings of the moon and the sun, with a rise or a set mark.
void composeMapObjects(SceneParts& parts, _getMoonLocation& m, AppScene& s) {
  s.mapObjects = &parts.object("MapObjects");
  SceneObject& markers = parts.object("MapMarkers", s.mapObjects);
  m.moon_map = &parts.object("MoonBearing", &markers);
  m.sun_map = &parts.object("SunBearing", &markers);
  m.moon_map_rise = &parts.object("MoonRise", m.moon_map);
  m.moon_map_set = &parts.object("MoonSet", m.moon_map);
  m.sun_map_rise = &parts.object("SunRise", m.sun_map);
  m.sun_map_set = &parts.object("SunSet", m.sun_map);
}

}  // namespace

void composeWorld(SceneParts& parts, Engine& engine, const SceneConfig&, AppScene& s) {
  Main& main = *s.main;
  main.skybox_night = std::make_shared<Material>("skybox_night");
  main.moon_mat = std::make_shared<Material>("moon");
  engine.renderSettings().skybox = main.skybox_night;

  composeCameras(parts, s, main);
  composeBodies(parts, *s.moonLocation, s, main.moon_mat);
  main.HakumeiLight = &parts.object("HakumeiLight").addComponent<Light>();
  // Below the observer until the map page puts it on its carrier.
  s.earth = main.earth = &parts.object("Earth", nullptr, {0, -kGlobeRadius, 0});
  s.earth->localScale = {kGlobeRadius, kGlobeRadius, kGlobeRadius};
  composeAtmosphere(parts, *s.earth);
  composeMapObjects(parts, *s.moonLocation, s);

  // The rig and the sun look at the observer on the location and map pages.
  SceneObject* target = parts.scene().find("Target");
  s.ui->target = target;
  if (auto* look = s.cameraRig->getComponent<LookAt>()) look->target = target;
  if (auto* look = s.sun->getComponent<LookAt>()) look->target = target;
}

}  // namespace nocturo
