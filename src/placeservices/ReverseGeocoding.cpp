#include "settings/SettingsKeys.hpp"
#include "placeservices/PlaceAnswerLimits.hpp"
#include "placeservices/PlaceText.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "ui/UI_script.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {

FrameTask _getUsrLocation::GetAddressFromGPS(float _lat, float _lon) {
  toast("Getting CityName from GPS");
  StoredSettings& settings = engine().settings();
  settings.setInt(keys::address_state, -1);
  auto request = engine().web().get(google_geoAPI_path + "latlng=" + formatFloat(_lat) + "," + formatFloat(_lon));
  co_await requestWait(*request);
  if (!request->error().empty()) {
    showNetworkError("NetWorkError@Geo:", *request);
    co_return;
  }
  const std::string body = request->text();
  logAnswer(body);
  auto answer = readJsonRecord<GeoAPI_Res>(body, kPlaceAnswerLimits);
  if (!answer) {
    Log::line("Geo: unreadable answer: " + redact(answer.error()));
    co_return;
  }
  if (answer->status == "OK" && !answer->results.empty()) {
    // Only the first result is used, as the service puts the best match first.
    const std::string address = entryLabel(getShortAddress(answer->results.front()));
    settings.setInt(keys::address_state, 1);
    settings.setString(keys::gps_address, address);
    // Must follow the storing of gps_address, because the list refreshes its GPS entry from the
    // settings.
    if (locationUI) locationUI->SetGPSCity();
  } else {
    addCity(0, 0, "-");
  }
  hideToast();
}

}  // namespace nocturo
