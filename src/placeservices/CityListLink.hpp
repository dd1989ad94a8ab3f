#pragma once
#include <functional>
#include <string>

namespace nocturo {

// What the lookups ask of the city list of the location page (_LocationUI_Main): refresh the
// GPS entry from the stored "gps_address", "gps_lat" and "gps_lon"; append an entry (the address
// "-" appends "No City Found"); remove the entries of the list container. An unset call is
// skipped, so the lookups run before a list exists.
struct CityListLink {
  std::function<void()> SetGPSCity;
  std::function<void(float lat, float lon, const std::string& address)> addCityName;
  std::function<void()> resetCityList;
};

}  // namespace nocturo
