#include "placeservices/_getUsrLocation.hpp"

#include "placeservices/PlaceText.hpp"
#include "placeservices/ShortAddress.hpp"
#include "placeservices/_APIkey.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "ui/UI_script.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {

_getUsrLocation::_getUsrLocation(const std::string& mapsHost)
    : google_geoAPI_path("https://" + mapsHost + "/maps/api/geocode/json?language=en&sensor=false&"),
      google_timezoonAPI_path("https://" + mapsHost + "/maps/api/timezone/json?language=en&") {}

void _getUsrLocation::start() {
  ui_script = gameObject().getComponent<UI_script>();
  apiKey = gameObject().getComponent<_APIkey>();
  locationUI = gameObject().getComponent<_LocationUI_Main>();
  // A well-formed key needs no encoding; encoding keeps a malformed one inside its parameter.
  const std::string keyParameter = "key=" + encodeQueryValue(apiKey ? apiKey->key : "") + "&";
  google_timezoonAPI_path += keyParameter;
  google_geoAPI_path += keyParameter;
  isNetConnection = engine().sensors().reachability() != NetworkReachability::NotReachable ||
                    engine().web().isLocal(google_timezoonAPI_path);
}

FrameTask _getUsrLocation::requestWait(const WebRequest& request) {
  while (!request.done()) {
    if (ui_script) ui_script->setProgress(progressPercentText(request.progress()));
    co_await NextFrame{};
  }
  co_await request;  // resumes on a later frame
}

std::string _getUsrLocation::redact(const std::string& text) const { return apiKey ? apiKey->redact(text) : text; }

// The key is taken out before the name is cut, so that a cut cannot leave part of it behind,
// and after the control characters, so that none hidden inside it keeps it whole.
std::string _getUsrLocation::entryLabel(const std::string& name) const {
  return placeLabel(redact(withoutControls(name)));
}

void _getUsrLocation::showNetworkError(const std::string& prefix, const WebRequest& request) {
  state = prefix + redact(request.error());
  Log::line(state);
  toast(state);
}

void _getUsrLocation::logAnswer(const std::string& body) const { Log::line(loggableBody(redact(body))); }

void _getUsrLocation::toast(const std::string& text) {
  if (ui_script) ui_script->showToast(text, -1);
}

void _getUsrLocation::hideToast() {
  if (ui_script) ui_script->hideToast();
}

void _getUsrLocation::addCity(float lat, float lon, const std::string& address) {
  if (locationUI) locationUI->addCityName(lat, lon, address);
}

std::string _getUsrLocation::getShortAddress(const GeoAPI_Results& result) const {
  return nocturo::getShortAddress(result);
}

int64_t _getUsrLocation::toUnixTime(const DateTime& _time) const {
  return static_cast<int64_t>((_time - dtUnixEpoch).totalSeconds());
}

}  // namespace nocturo
