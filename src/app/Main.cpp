#include "app/Main.hpp"

#include "ephemeris/_getMoonLocation.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Render.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

void Main::start() {
  MoonLoc = gameObject().getComponent<_getMoonLocation>();
  ui_script = gameObject().getComponent<UI_script>();
}

void Main::pointTimePosition(const DateTime& t) {
  Log::line("pointTimePosition");
  target_time = t;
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

}  // namespace nocturo
