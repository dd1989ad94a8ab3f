#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "platform/Json.hpp"

namespace nocturo {

// The records of the Geocoding API's JSON answer, filled by field name. Coordinates stay the
// literal text of the JSON numbers; the lookups convert them where they use them.

struct GeoAPI_Location {
  std::string lat;
  std::string lng;
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("lat", &GeoAPI_Location::lat), jsonField("lng", &GeoAPI_Location::lng)};
  }
};

struct GeoAPI_Geo {
  GeoAPI_Location location;
  static constexpr auto jsonFields() { return std::tuple{jsonField("location", &GeoAPI_Geo::location)}; }
};

struct GeoAPI_AddressComponents {
  std::string long_name;
  std::string short_name;
  std::vector<std::string> types;  // only the first entry is consulted
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("long_name", &GeoAPI_AddressComponents::long_name),
                      jsonField("short_name", &GeoAPI_AddressComponents::short_name),
                      jsonField("types", &GeoAPI_AddressComponents::types)};
  }
};

struct GeoAPI_Results {
  std::vector<GeoAPI_AddressComponents> address_components;
  std::string formatted_address;
  GeoAPI_Geo geometry;
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("address_components", &GeoAPI_Results::address_components),
                      jsonField("formatted_address", &GeoAPI_Results::formatted_address),
                      jsonField("geometry", &GeoAPI_Results::geometry)};
  }
};

struct GeoAPI_Res {
  std::vector<GeoAPI_Results> results;  // best first
  std::string status;                   // only "OK" counts as success
  static constexpr auto jsonFields() {
    return std::tuple{jsonField("results", &GeoAPI_Res::results), jsonField("status", &GeoAPI_Res::status)};
  }
};

}  // namespace nocturo
