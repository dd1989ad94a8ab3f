#include "ui/_LocationUI_Main.hpp"

#include "settings/SettingsKeys.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/UiControls.hpp"
#include "ui/_CityName.hpp"

namespace nocturo {
namespace {

// Defaults of the favourite: Tokyo station.
constexpr float kDefaultLat = 35.681297f;
constexpr float kDefaultLon = 139.76625f;
// Before a favourite is stored its entry shows a hint; a pick of it applies the default place
// under the place's own name, never under the hint.
const char* const kHint = "e.g. Tokyo, Japan";
const char* const kDefaultName = "Tokyo, Japan";

// The label sits on a child named "Text"; an entry without one is left as it is.
void setEntryText(SceneObject& entry, const std::string& text) {
  if (SceneObject* child = entry.findChild("Text"))
    if (auto* label = child->getComponent<TextLabel>()) label->text = text;
}

// A fixed entry (favourite, GPS): what it shows, the place a pick of it applies, and whether
// it can be picked at all.
void fillFixedEntry(SceneObject* entry, const std::string& label, const std::string& name, float lat, float lon,
                    bool pickable = true) {
  if (!entry) return;
  setEntryText(*entry, label);
  if (auto* city = entry->getComponent<_CityName>()) city->setParam(name, lat, lon, true);
  if (auto* button = entry->getComponent<Button>()) button->interactable = pickable;
}

}  // namespace

void _LocationUI_Main::start() {
  cityNameList = gameObject().scene().findWithTag("CityNameList");
  RefreshFavCity();
  InitGPSCity();
  addPreCity();
}

void _LocationUI_Main::RefreshFavCity() {
  const StoredSettings& s = engine().settings();
  const std::string address = s.getString(keys::fav_address, "");
  fillFixedEntry(fav_city, address.empty() ? kHint : address, address.empty() ? kDefaultName : address,
                 s.getFloat(keys::fav_lat, kDefaultLat), s.getFloat(keys::fav_lon, kDefaultLon));
}

void _LocationUI_Main::InitGPSCity() {
  const StoredSettings& s = engine().settings();
  const std::string address = s.getString(keys::fav_address, "");
  // Until a fix has been turned into a place, the entry only shows what it will offer.
  const std::string label = address.empty() ? kHint : address;
  fillFixedEntry(GPS_city, label, label, s.getFloat(keys::fav_lat, kDefaultLat), s.getFloat(keys::fav_lon, kDefaultLon),
                 false);
}

void _LocationUI_Main::SetGPSCity() {
  const StoredSettings& s = engine().settings();
  const std::string address = s.getString(keys::gps_address, "");
  fillFixedEntry(GPS_city, address, address, s.getFloat(keys::gps_lat, kDefaultLat), s.getFloat(keys::gps_lon, kDefaultLon),
                 !address.empty());
}

void _LocationUI_Main::resetCityList() {
  if (!cityNameList) return;
  Scene& scene = gameObject().scene();
  // Destruction waits for the end of the frame, so the child list does not change under this loop,
  // and entries added after this call survive.
  for (SceneObject* entry : cityNameList->children()) scene.destroy(*entry);
}

void _LocationUI_Main::addCityName(float _lat, float _lon, const std::string& _address) {
  Scene& scene = gameObject().scene();
  const bool none = _address == "-";
  SceneObject* entry = scene.instantiate(none ? "Prefabs/no_city" : "Prefabs/cityname");
  if (!entry) {
    Log::line(std::string("no template ") + (none ? "Prefabs/no_city" : "Prefabs/cityname"));
    return;
  }
  if (none) {
    // The placeholder gets a text but no setParam call, as it stands for no place.
    setEntryText(*entry, "No City Found");
  } else {
    setEntryText(*entry, _address);
    if (auto* city = entry->getComponent<_CityName>()) city->setParam(_address, _lat, _lon, false);
  }
  entry->setParent(cityNameList);
}

void _LocationUI_Main::addCityName2(float _lat, float _lon, const std::string& _address) {
  addCityName(_lat, _lon, _address);
}

// Here "-" is the default for a missing address, so with nothing picked yet the list stays empty
// and no placeholder is added.
void _LocationUI_Main::addPreCity() {
  const StoredSettings& s = engine().settings();
  const std::string address = s.getString(keys::c_address, "-");
  if (address != "-") addCityName(s.getFloat(keys::c_lat, 0), s.getFloat(keys::c_lon, 0), address);
}

}  // namespace nocturo
