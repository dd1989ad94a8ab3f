#include "ui/_CityName.hpp"

#include "settings/SettingsKeys.hpp"
#include "platform/Engine.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

void _CityName::Click() {
  StoredSettings& settings = engine().settings();
  settings.setFloat(keys::c_lat, city_lat);
  settings.setFloat(keys::c_lon, city_lon);
  settings.setString(keys::c_address, city_address);
  // The tap's own highlight shows before the page starts to slide.
  startTask(_changeUI(0.2f));
}

void _CityName::setParam(const std::string& _city_address, float _city_lat, float _city_lon, bool _isFav) {
  city_address = _city_address;
  city_lat = _city_lat;
  city_lon = _city_lon;
  isFav = _isFav;
}

FrameTask _CityName::_changeUI(float _time) {
  scripts_obj = gameObject().scene().find("Scripts");
  co_await WaitForSeconds{_time};
  if (!scripts_obj) co_return;
  if (auto* ui = scripts_obj->getComponent<UI_script>()) ui->changeUI_Page(1);
}

}  // namespace nocturo
