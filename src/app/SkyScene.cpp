/*
 * Builds by hand the objects, components and references that the sky computation works on. The
 * helpers create one group each, and composeSkyScene calls them and wires the results into the
 * _getMoonLocation and Main components on "Scripts". No frame runs in here, so components that
 * start on the first engine step find their references already set. The scene holds the objects;
 * SkyScene only carries plain pointers to them.
 */
#include "app/SkyScene.hpp"

#include "app/Main.hpp"
#include "ephemeris/MoonPhase.hpp"
#include "ephemeris/SetRiseTime.hpp"
#include "ephemeris/_getMoonLocation.hpp"
#include "platform/Engine.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// Returns the component, not its object. An empty tag leaves the object untagged.
TextLabel* label(Scene& scene, const std::string& name, SceneObject* parent, const std::string& tag = "") {
  SceneObject& o = scene.create(name, parent);
  if (!tag.empty()) o.setTag(tag);
  return &o.addComponent<TextLabel>();
}

// An object without components, there only for its position along the parent bar.
SceneObject* endPoint(Scene& scene, const std::string& name, SceneObject* parent, float x) {
  SceneObject& o = scene.create(name, parent);
  o.localPosition = {x, 0, 0};
  return &o;
}

// A bar 300 units long whose marker sits 20 units above it while the body is up.
SetRiseTime* riseSetBar(Scene& scene, const std::string& name, SceneObject* canvas) {
  // Marker, end points and labels are children of the bar, so their positions are relative to it.
  // With ends at -150 and 150, a quarter of the way along is x = -75.
  SceneObject& bar = scene.create(name, canvas);
  SceneObject& marker = scene.create("Marker", &bar);
  marker.localPosition = {0, 20, 0};
  marker.addComponent<ImageControl>();
  auto& widget = marker.addComponent<SetRiseTime>();
  widget.start_obj = endPoint(scene, "Start", &bar, -150);
  widget.end_obj = endPoint(scene, "End", &bar, 150);
  widget.start_txt = label(scene, "StartText", &bar);
  widget.end_txt = label(scene, "EndText", &bar);
  widget.startDate_txt = label(scene, "StartDate", &bar);
  widget.endDate_txt = label(scene, "EndDate", &bar);
  // The icon names derive from the bar's name, "SunBar_rise" and "SunBar_set" for example, so
  // renaming a bar renames its sprites.
  widget.riseIcon = Sprite{name + "_rise"};
  widget.setIcon = Sprite{name + "_set"};
  return &widget;
}

// The pointers to the two toast labels are not kept, which leaves their tags as the way to reach
// them.
void composeIndicators(Scene& scene, SceneObject* canvas, SkyScene& s) {
  s.loading = &scene.create("Loading", canvas);
  s.loading->setTag("loading");
  s.toast = &scene.create("Toast", canvas);
  s.toast->setTag("toast");
  label(scene, "ToastText", s.toast, "toast_text");
  label(scene, "Progress", s.toast, "progress");
}

// Builds two separate trees: the bodies under the horizon, and the bearings under the map markers.
// The rise and set marks hang below their body's bearing, so a new parent would change what their
// local transforms are relative to.
void composeBodies(Scene& scene, _getMoonLocation& m, SkyScene& s) {
  s.horizon = &scene.create("Horizon");
  m.moon_main = &scene.create("Moon", s.horizon);
  m.sun_main = &scene.create("Sun", s.horizon);
  m.sun_main->setTag("Sun");
  m.moon_rotate = &scene.create("MoonRotate", m.moon_main);
  SceneObject& map = scene.create("MapMarkers");
  m.moon_map = &scene.create("MoonBearing", &map);
  m.sun_map = &scene.create("SunBearing", &map);
  m.moon_map_rise = &scene.create("MoonRise", m.moon_map);
  m.moon_map_set = &scene.create("MoonSet", m.moon_map);
  m.sun_map_rise = &scene.create("SunRise", m.sun_map);
  m.sun_map_set = &scene.create("SunSet", m.sun_map);
}

// Colours are red, green, blue and alpha from 0 to 1.
void composeLook(Engine& engine, Main& main) {
  Scene& scene = engine.scene();
  main.skybox_night = std::make_shared<Material>("skybox_night");
  main.moon_mat = std::make_shared<Material>("moon");
  main.night_color = {0.02f, 0.03f, 0.08f, 1};
  main.hakumei3_color = {0.06f, 0.08f, 0.2f, 1};
  main.hakumei2_color = {0.15f, 0.2f, 0.4f, 1};
  main.hakumei1_color = {0.55f, 0.45f, 0.5f, 1};
  main.day_color = {0.45f, 0.7f, 0.95f, 1};
  main.bg_cam = &scene.create("BgCamera").addComponent<Camera>();
  main.HakumeiLight = &scene.create("HakumeiLight").addComponent<Light>();
  main.earth = &scene.create("Earth");
  main.earth->addComponent<MeshRenderer>().material = std::make_shared<Material>("earth");
  // Main and the render settings share one Material, so a change made through either shows in
  // both.
  engine.renderSettings().skybox = main.skybox_night;
}

}  // namespace

SkyScene composeSkyScene(Engine& engine, const std::string& dataServerBaseUrl) {
  Scene& scene = engine.scene();
  SkyScene s;
  SceneObject* canvas = &scene.create("Canvas");
  composeIndicators(scene, canvas, s);

  s.scripts = &scene.create("Scripts");
  s.main = &s.scripts->addComponent<Main>();
  s.moonLocation = &s.scripts->addComponent<_getMoonLocation>();
  s.ui = &s.scripts->addComponent<UI_script>();
  s.moonLocation->dataServerBaseUrl = dataServerBaseUrl;

  SceneObject& phase = scene.create("PhaseBar", canvas);
  SceneObject& phaseMarker = scene.create("Marker", &phase);
  s.phaseBar = &phaseMarker.addComponent<MoonPhase>();
  // The bar is one unit long, so the marker's local x is itself the phase fraction that the report
  // reads back.
  s.phaseBar->start_obj = endPoint(scene, "Start", &phase, 0);
  s.phaseBar->end_obj = endPoint(scene, "End", &phase, 1);
  s.sunBar = riseSetBar(scene, "SunBar", canvas);
  s.moonBar = riseSetBar(scene, "MoonBar", canvas);
  s.nextFullLabel = label(scene, "NextFull", canvas);
  s.nextNewLabel = label(scene, "NextNew", canvas);
  // These are the same widgets that SkyScene hands out, which is how the report sees what the
  // computation put into them.
  s.moonLocation->currentMoonPhase = s.phaseBar;
  s.moonLocation->currentSunPos = s.sunBar;
  s.moonLocation->currentMoonPos = s.moonBar;
  s.moonLocation->next_full_day_txt = s.nextFullLabel;
  s.moonLocation->next_zero_day_txt = s.nextNewLabel;

  composeBodies(scene, *s.moonLocation, s);
  composeLook(engine, *s.main);
  return s;
}

}  // namespace nocturo
