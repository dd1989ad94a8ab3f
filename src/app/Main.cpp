#include "app/Main.hpp"

#include "settings/SettingsKeys.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "placeservices/PlaceTime.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/Render.hpp"
#include "platform/UiControls.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

void Main::start() {
  engine().renderSettings().skybox = skybox_night;
  MoonLoc = gameObject().getComponent<_getMoonLocation>();
  UsrLoc = gameObject().getComponent<_getUsrLocation>();
  ui_script = gameObject().getComponent<UI_script>();
  address_text = gameObject().scene().findAllWithTag("addressText");
  target_time = engine().clock().utcNow();
  if (!runStartUp) return;
  // Every run shows UTC until a place is applied.
  engine().settings().setFloat(keys::zisa_sec, 0);
  engine().settings().setString(keys::c_zone, "");
  if (ui_script) ui_script->hideToast();
  if (engine().sensors().locationEnabledByUser()) {
    if (gps_checker) gps_checker->setActive(false);
    startTask(_loadGPS());
  } else if (gps_checker) {
    gps_checker->setActive(true);
  }
  startTask(initPosition());
}

FrameTask Main::initPosition() {
  if (ui_script) {
    ui_script->showLoading();
    ui_script->showToast("Initializing...", -1);
  }
  // The ephemeris component hides the indicators once the file is read; after a failed
  // download it leaves them up with the year in the toast.
  if (MoonLoc) co_await MoonLoc->getFile(target_time);
  if (ui_script) ui_script->show_location_ui();
}

void Main::pointTimePosition(const DateTime& t) {
  Log::line("pointTimePosition");
  target_time = t;
  // "zisa_sec" is the offset at the target moment, for whatever reads it; with a zone that is
  // the offset in force then, not at the moment the place was looked up.
  StoredSettings& s = engine().settings();
  if (const std::optional<int> offset = zoneOffsetAt(s.getString(keys::c_zone, ""), t))
    s.setFloat(keys::zisa_sec, static_cast<float>(*offset));
  if (MoonLoc) MoonLoc->pointTimePosition(t, c_lat, c_lon);
}

void Main::setDayNight(int step) {
  struct Band {
    const Color* color;
    float light;
  };
  const Band bands[] = {{&night_color, 0.1f}, {&day_color, 0.3f}, {&hakumei1_color, 0.3f},
                        {&hakumei2_color, 0.2f}, {&hakumei3_color, 0.1f}};
  if (step < 0 || step > 4) return;
  const Band& band = bands[step];
  if (bg_cam) bg_cam->backgroundColor = *band.color;
  if (HakumeiLight) HakumeiLight->intensity = band.light;
  if (step == 0) {
    // Night: the Earth is lit up for visibility and the moon loses its sky-coloured glow.
    if (auto* renderer = earth ? earth->getComponent<MeshRenderer>() : nullptr)
      if (renderer->material) renderer->material->setFloat("_LightScale", 1.8f);
    if (moon_mat) moon_mat->setColor("_EmissionColor", Color::black());
  } else if (moon_mat) {
    moon_mat->setColor("_EmissionColor", *band.color);
  }
}

void Main::setBgColor(bool isMoonPhaseUI) {
  if (bg_cam) bg_cam->clearFlags = isMoonPhaseUI ? CameraClear::SolidColor : CameraClear::Skybox;
}

void Main::ShowLocationUI() {
  if (ui_script) ui_script->show_location_ui();
}

void Main::CloseApp() { engine().quit(); }

}  // namespace nocturo
