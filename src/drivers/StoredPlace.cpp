#include "drivers/StoredPlace.hpp"

#include "app/StoredRanges.hpp"
#include "core/Files.hpp"
#include "settings/SettingsKeys.hpp"
#include "platform/StoredSettings.hpp"

namespace nocturo {

// The same reads, with the same defaults, as Main.TargetPosition.
StoredPlace readStoredPlace(const StoredSettings& s) {
  StoredPlace p;
  p.address = s.getString(keys::c_address, "-");
  p.lat = s.getFloat(keys::c_lat, -1);
  p.lon = s.getFloat(keys::c_lon, -1);
  if (p.address == "-") {
    p.address = "Tokyo, Japan";
    p.lat = s.getFloat(keys::fav_lat, 35.681297f);
    p.lon = s.getFloat(keys::fav_lon, 139.76625f);
  }
  p.zisaSec = s.getFloat(keys::zisa_sec, 0);
  return p;
}

StoredPlace readStoredPlace(const std::string& dataDir) {
  const std::string path = Files::join(dataDir, "settings.db");
  if (Files::exists(path))
    if (auto opened = StoredSettings::open(path)) {
      checkStoredRanges(**opened);
      return readStoredPlace(**opened);
    }
  return readStoredPlace(StoredSettings());
}

}  // namespace nocturo
