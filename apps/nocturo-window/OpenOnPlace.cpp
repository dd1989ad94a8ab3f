#include "OpenOnPlace.hpp"

#include "app/AppScene.hpp"
#include "app/Main.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Engine.hpp"
#include "platform/SceneObject.hpp"
#include "settings/SettingsKeys.hpp"
#include "ui/UI_script.hpp"
#include "ui/_CityName.hpp"

namespace nocturo {
namespace {

// The list entry the start of the run made for the stored place.
_CityName* entryOf(const AppScene& app, const std::string& name) {
  if (!app.cityListContent) return nullptr;
  for (SceneObject* child : app.cityListContent->children())
    if (auto* city = child->getComponent<_CityName>(); city && city->city_address == name) return city;
  return nullptr;
}

}  // namespace

bool openAppOnPlace(Engine& engine, const SceneConfig& config, const SkyReportData& report) {
  // Stored before the scene starts, so the city list offers it as the place picked last time.
  const std::string name = report.address.value_or(formatFloat(report.lat) + ", " + formatFloat(report.lon));
  StoredSettings& s = engine.settings();
  s.setFloat(keys::c_lat, report.lat);
  s.setFloat(keys::c_lon, report.lon);
  s.setString(keys::c_address, name);
  const AppScene app = composeScene(engine, config);
  const double wall = report.request.loadTimeoutSeconds;
  engine.run({.until = [&] { return app.moonLocation->isFileReady && engine.tweens().count() == 0; },
              .maxWallSeconds = wall});
  _CityName* entry = entryOf(app, name);
  if (!app.moonLocation->isFileReady || !entry) {
    Log::line("the window could not open on " + name);
    return false;
  }
  app.main->target_time = report.request.at;
  entry->Click();
  return engine.run({.until = [&] {
                       return app.ui->UIpos == 1 && app.moonLocation->lastCrossings && engine.tweens().count() == 0;
                     },
                     .maxWallSeconds = wall});
}

}  // namespace nocturo
