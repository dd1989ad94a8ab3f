#pragma once
#include <cstdint>
#include <string>

#include "placeservices/GeoAPI_Res.hpp"
#include "platform/Component.hpp"
#include "core/DateTime.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

class UI_script;
class WebRequest;
class _APIkey;
class _LocationUI_Main;

// The place services of the Maps web APIs: reverse geocoding of a GPS fix into a short address,
// forward geocoding of a typed name into city-list entries, and the time-zone offset of a place.
// Every lookup is a frame task; none raises an error: failures end in a log line, a toast and
// the previous stored values.
class _getUsrLocation : public Component {
 public:
  // mapsHost: the installation's host of the Geocoding and Time Zone APIs.
  explicit _getUsrLocation(const std::string& mapsHost);

  // Fixed at start: the device reports the internet reachable, or the time-zone service is
  // answered without a network.
  bool isNetConnection = false;
  std::string state;  // the last network error, as shown in the toast
  std::string google_geoAPI_path;       // gets its key parameter at start
  std::string google_timezoonAPI_path;  // likewise
  DateTime dtUnixEpoch = DateTime::utc(1970, 1, 1);

  // Found at start on the same object.
  UI_script* ui_script = nullptr;
  _APIkey* apiKey = nullptr;
  // The city list the lookups fill; a scene without one runs the lookups all the same.
  _LocationUI_Main* locationUI = nullptr;

  void start() override;

  // Stores "address_state" (-1, then 1 on success) and "gps_address"; fills the GPS entry.
  FrameTask GetAddressFromGPS(float _lat, float _lon);
  // Up to three city-list entries with distinct short addresses, or "No City Found".
  FrameTask getCoord(std::string _city_name);
  // Stores the place's present offset in "zisa_sec" and its local time in "target_loc_time".
  FrameTask getTimeZoon(float _lat, float _lon);

  std::string getShortAddress(const GeoAPI_Results& result) const;
  // Whole seconds from dtUnixEpoch, truncated toward zero.
  int64_t toUnixTime(const DateTime& _time) const;

 private:
  // Polls the request once per frame, showing its progress, until it has finished.
  FrameTask requestWait(const WebRequest& request);
  void showNetworkError(const std::string& prefix, const WebRequest& request);
  void logAnswer(const std::string& body) const;
  std::string redact(const std::string& text) const;
  // A service's place name as a city-list entry may show it: no key, no control characters,
  // not longer than a label.
  std::string entryLabel(const std::string& name) const;
  void toast(const std::string& text);
  void hideToast();
  void addCity(float lat, float lon, const std::string& address);
};

}  // namespace nocturo
