#include "app/SkyScene.hpp"

#include "app/AppScene.hpp"

namespace nocturo {

// The sky's part of the app's scene, without the start of a run: whoever shows one moment
// loads the file and recomputes through the components themselves.
SkyScene composeSkyScene(Engine& engine, const std::string& dataServerBaseUrl, const std::string& riseSet) {
  SceneConfig config;
  config.dataServerBaseUrl = dataServerBaseUrl;
  config.installation.riseSet = riseSet;
  config.runStartUp = false;
  const AppScene app = composeSkyPart(engine, config);
  SkyScene s;
  s.scripts = app.scripts;
  s.main = app.main;
  s.moonLocation = app.moonLocation;
  s.ui = app.ui;
  s.phaseBar = app.phaseBar;
  s.sunBar = app.sunBar;
  s.moonBar = app.moonBar;
  s.nextFullLabel = app.nextFullLabel;
  s.nextNewLabel = app.nextNewLabel;
  s.phaseDetails = app.phaseDetails;
  s.toast = app.toast;
  s.loading = app.loading;
  s.horizon = app.horizon;
  return s;
}

}  // namespace nocturo
