#include <algorithm>
#include <vector>

#include "placeservices/PlaceAnswerLimits.hpp"
#include "placeservices/PlaceText.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {

FrameTask _getUsrLocation::getCoord(std::string _city_name) {
  toast("Getting CityName...");
  if (locationUI) locationUI->resetCityList();
  auto request = engine().web().get(google_geoAPI_path + "address='" + encodeQueryValue(_city_name) + "'");
  co_await requestWait(*request);
  if (!request->error().empty()) {
    showNetworkError("NetWorkError@Coord:", *request);
    co_return;
  }
  const std::string body = request->text();
  logAnswer(body);
  auto answer = readJsonRecord<GeoAPI_Res>(body, kPlaceAnswerLimits);
  if (!answer) {
    Log::line("Coord: unreadable answer: " + redact(answer.error()));
    co_return;
  }
  int count = 0;
  if (answer->status == "OK") {
    std::vector<std::string> seen;
    for (const GeoAPI_Results& result : answer->results) {
      // Duplicates are judged by the finished label, so two results that differ only in parts the
      // short address drops become one entry.
      const std::string address = entryLabel(getShortAddress(result));
      if (std::find(seen.begin(), seen.end(), address) != seen.end()) continue;
      // A result without a usable position adds no entry with made-up coordinates.
      const auto lat = parseCoordinate(result.geometry.location.lat, 90);
      const auto lon = parseCoordinate(result.geometry.location.lng, 180);
      if (!lat || !lon) {
        Log::line("Coord: result without a usable location skipped");
        continue;
      }
      // Recorded only after the coordinates parsed, so an unusable result does not block a later
      // usable one with the same label.
      seen.push_back(address);
      addCity(*lat, *lon, address);
      // The third added entry raises count to 3 and ends the loop.
      if (++count > 2) break;
    }
  }
  // Also when every result was unusable, so that the search never ends in an empty list.
  if (count == 0) addCity(0, 0, "-");
  hideToast();
}

}  // namespace nocturo
