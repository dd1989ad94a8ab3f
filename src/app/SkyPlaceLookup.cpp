#include "app/SkyPlaceLookup.hpp"

#include <optional>

#include "app/SettingsKeys.hpp"
#include "placeservices/PlaceText.hpp"
#include "placeservices/_APIkey.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/Engine.hpp"

namespace nocturo {
namespace {

// The city list shows this address as "No City Found".
constexpr const char* kNoCityAddress = "-";

// Runs the lookup's frames until it has ended; false when it is still waiting after wallSeconds.
bool runToEnd(Engine& engine, _getUsrLocation& places, FrameTask lookup, double wallSeconds) {
  places.state.clear();  // so that a network error read afterwards is this lookup's
  TaskHandle handle = places.startTask(std::move(lookup));
  return engine.run({.until = [&] { return handle.done(); }, .maxWallSeconds = wallSeconds});
}

}  // namespace

Result<FoundPlace> findPlace(Engine& engine, _getUsrLocation& places, const std::string& typed, double wallSeconds) {
  // The report needs only the first entry; the list itself is the location page's.
  std::optional<FoundPlace> first;
  const CityListLink cityList = places.cityList;
  places.cityList.resetCityList = [&first] { first.reset(); };
  places.cityList.addCityName = [&first](float lat, float lon, const std::string& address) {
    if (!first) first = FoundPlace{lat, lon, address};
  };
  const bool ended = runToEnd(engine, places, places.getCoord(typed), wallSeconds);
  places.cityList = cityList;  // nothing calls into this frame once it has returned
  const std::string quoted = "\"" + placeLabel(typed) + "\"";
  if (!ended) return Error{"the place service did not answer in time for " + quoted};
  if (!places.state.empty()) return Error{"no place for " + quoted + ": " + places.state};
  if (!first || first->name == kNoCityAddress) return Error{"no place matches " + quoted};
  // The name is printed; a service that echoes the key in it must not get it printed.
  if (places.apiKey) first->name = places.apiKey->redact(first->name);
  return *first;
}

Result<float> lookUpZoneOffset(Engine& engine, _getUsrLocation& places, float lat, float lon, double wallSeconds) {
  // The lookup writes the place's local time only when it has stored an offset, so an empty
  // text afterwards tells a failed lookup from one that found the previous offset again.
  StoredSettings& settings = engine.settings();
  settings.setString(keys::target_loc_time, "");
  const bool ended = runToEnd(engine, places, places.getTimeZoon(lat, lon), wallSeconds);
  if (!ended) return Error{"the time-zone service did not answer in time"};
  if (!places.state.empty()) return Error{places.state};
  if (settings.getString(keys::target_loc_time, "").empty()) return Error{"the time-zone service gave no offset"};
  return settings.getFloat(keys::zisa_sec, 0);
}

}  // namespace nocturo
