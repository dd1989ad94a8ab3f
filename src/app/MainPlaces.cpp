// The place half of Main: applying the stored place (with its time-zone offset and a
// recomputation), the favourite, the GPS attempt and the typed city name.
#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/UiControls.hpp"
#include "ui/DateViewer.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

// The default place while no city was ever picked: Tokyo station.
constexpr float kDefaultLat = 35.681297f;
constexpr float kDefaultLon = 139.76625f;

void setShown(SceneObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void Main::TargetPosition() {
  Log::line("TergetPosition1");
  const StoredSettings& s = engine().settings();
  c_lat = s.getFloat(keys::c_lat, -1);
  c_lon = s.getFloat(keys::c_lon, -1);
  c_address = s.getString(keys::c_address, "-");
  if (c_address == "-") {
    c_address = "Tokyo, Japan";
    c_lat = s.getFloat(keys::fav_lat, kDefaultLat);
    c_lon = s.getFloat(keys::fav_lon, kDefaultLon);
  }
  applying_ = startTask(applyInTurn(applying_, c_address, c_lat, c_lon));
}

// Applications of a place run one after the other. Each stores the offset its lookup found
// when the answer comes; side by side, a slow answer for an earlier pick could come last and
// leave the newer place shown with the older place's offset.
FrameTask Main::applyInTurn(TaskHandle before, std::string cityName, float lat, float lon) {
  co_await before;
  co_await _targetPosition(std::move(cityName), lat, lon);
}

FrameTask Main::_targetPosition(std::string cityName, float lat, float lon) {
  Log::line("_targetPosition");
  if (ui_script) ui_script->showToast("Getting Moon Location...", -1);
  StoredSettings& s = engine().settings();
  const std::string favourite = s.getString(keys::fav_address, "");
  if (common_ui_city_name) common_ui_city_name->text = cityName;
  for (SceneObject* o : address_text)
    if (auto* label = o->getComponent<TextLabel>()) label->text = cityName;
  if (cityName == favourite) {
    setShown(favIcon, true);
    setShown(nonFavIcon, false);
    s.setFloat(keys::zisa_sec, s.getFloat(keys::fav_zisa, 0));
    // A favourite stored before zones were kept has none: its offset stays fixed.
    s.setString(keys::c_zone, s.getString(keys::fav_zone, ""));
  } else {
    setShown(favIcon, false);
    setShown(nonFavIcon, true);
    co_await timeZoneLookup(lat, lon);
  }
  c_zisa_sec = s.getFloat(keys::zisa_sec, 0);
  c_zone = s.getString(keys::c_zone, "");
  if (dateViewer) dateViewer->setTime(target_time);
  pointTimePosition(target_time);
  if (ui_script) ui_script->hideToast();
}

void Main::SetFav() {
  StoredSettings& s = engine().settings();
  s.setFloat(keys::fav_lat, c_lat);
  s.setFloat(keys::fav_lon, c_lon);
  s.setString(keys::fav_address, c_address);
  s.setFloat(keys::fav_zisa, c_zisa_sec);
  s.setString(keys::fav_zone, c_zone);
  setShown(favIcon, true);
  setShown(nonFavIcon, false);
}

void Main::LoadGPS() { startTask(_loadGPS()); }

FrameTask Main::_loadGPS() {
  StoredSettings& s = engine().settings();
  Sensors& sensors = engine().sensors();
  if (ui_script) ui_script->showToast("GPS Loading...", -1);
  s.setInt(keys::gps_state, -1);
  auto giveUp = [&](int state, const char* message) {
    s.setInt(keys::gps_state, state);
    if (ui_script) {
      ui_script->showToast(message, 2);
      ui_script->show_location_ui();
    }
  };
  if (!sensors.locationEnabledByUser()) {
    setShown(gps_checker, true);
    giveUp(-2, "Please set GPS to enabled");
    co_return;
  }
  setShown(gps_checker, false);
  sensors.startLocation();
  int maxWait = gps_wait_time;
  while (sensors.locationStatus() == LocationServiceStatus::Initializing && maxWait >= 1) {
    co_await WaitForSeconds{1};
    maxWait -= 1;
  }
  const LocationServiceStatus status = sensors.locationStatus();
  if (status == LocationServiceStatus::Initializing || maxWait <= 0) {
    giveUp(-3, "Error: GPS time out");  // the service is left started
    co_return;
  }
  if (status == LocationServiceStatus::Failed) {
    giveUp(-4, "Error: Disable GPS");
    co_return;
  }
  s.setInt(keys::gps_state, 1);
  const LocationFix fix = sensors.lastLocation();
  s.setFloat(keys::gps_lat, fix.latitude);
  s.setFloat(keys::gps_lon, fix.longitude);
  if (ui_script) ui_script->showToast("Get your city", 2);
  sensors.stopLocation();
  co_await addressLookup(s.getFloat(keys::gps_lat, 0), s.getFloat(keys::gps_lon, 0));
  if (s.getInt(keys::address_state, -1) < 1) gpsUnusable();
  if (ui_script) ui_script->hideToast();
}

// No address for the fix: the GPS button stays off for the rest of the run.
void Main::gpsUnusable() {
  if (ui_script) ui_script->show_location_ui();
  SceneObject* text = gps_button ? gps_button->findChild("Text") : nullptr;
  if (!text) return;
  if (auto* button = text->getComponent<Button>()) button->interactable = false;
  if (auto* label = text->getComponent<TextLabel>()) label->text = "CAN NOT USE GPS";
}

void Main::getInputCityName() {
  // The field's own text, not its label's: the label shows the hint while the field is empty.
  const InputField* field = cityname_text_input ? cityname_text_input->getComponent<InputField>() : nullptr;
  startTask(cityLookup(field ? field->text : ""));
}

}  // namespace nocturo
