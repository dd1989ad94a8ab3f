#include "drivers/SkyPlaceLookup.hpp"

#include <optional>

#include "app/SceneComposition.hpp"
#include "settings/SettingsKeys.hpp"
#include "placeservices/PlaceText.hpp"
#include "placeservices/_APIkey.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/Engine.hpp"
#include "ui/_CityName.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo {
namespace {

// Runs the lookup's frames until it has ended; false when it is still waiting after wallSeconds.
bool runToEnd(Engine& engine, _getUsrLocation& places, FrameTask lookup, double wallSeconds) {
  places.state.clear();  // so that a network error read afterwards is this lookup's
  TaskHandle handle = places.startTask(std::move(lookup));
  return engine.run({.until = [&] { return handle.done(); }, .maxWallSeconds = wallSeconds});
}

// The first entry the list holds now; nothing for an empty list or a "No City Found" one.
std::optional<FoundPlace> firstEntry(const Scene& scene, const _LocationUI_Main* list) {
  if (!list || !list->cityNameList) return std::nullopt;
  for (const SceneObject* entry : list->cityNameList->children()) {
    if (scene.isDoomed(*entry)) continue;
    const auto* city = entry->getComponent<_CityName>();
    if (!city) return std::nullopt;
    return FoundPlace{city->city_lat, city->city_lon, city->city_address};
  }
  return std::nullopt;
}

}  // namespace

void composeReportCityList(Engine& engine, SceneObject& scripts) {
  Scene& scene = engine.scene();
  registerTemplates(scene, SceneConfig{});
  scene.create("ReportCityList").setTag("CityNameList");
  scripts.addComponent<_LocationUI_Main>();
}

Result<FoundPlace> findPlace(Engine& engine, _getUsrLocation& places, const std::string& typed, double wallSeconds) {
  const bool ended = runToEnd(engine, places, places.getCoord(typed), wallSeconds);
  // The search empties the list before it fills it, and the emptying is done by now.
  std::optional<FoundPlace> first = firstEntry(engine.scene(), places.locationUI);
  // Appended rather than built with "\"" + …: GCC 12 warns falsely (-Wrestrict) at -O2 on the
  // one-character literal in front.
  std::string quoted(1, '"');
  quoted.append(placeLabel(typed)).push_back('"');
  if (!ended) return Error{"the place service did not answer in time for " + quoted};
  if (!places.state.empty()) return Error{"no place for " + quoted + ": " + places.state};
  if (!first) return Error{"no place matches " + quoted};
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
