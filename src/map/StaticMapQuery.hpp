#pragma once
#include <cstdint>
#include <string>

#include "map/MapType.hpp"

namespace nocturo {

// What a static-map request asks for, as the map components hold it.
struct StaticMapOptions {
  bool autoLocateCenter = true;  // true: neither centre nor zoom is sent
  int32_t zoom = 10;
  MapType mapType = MapType::RoadMap;
  int32_t size = 512;            // width and height, pixels
  bool doubleResolution = false; // scale 2
};

// The key parameter, formed once at start: "key=" + key + "&".
std::string staticMapKeyParameter(const std::string& key);
// The query after the key parameter qs: [center=LAT,LON&zoom=Z]&size=SxS&scale=1|2&maptype=NAME
// &sensor=false. With the centre left out, qs's "&" and "&size" leave an empty parameter.
std::string staticMapQuery(const std::string& qs, const StaticMapOptions& options, float lat, float lon);
// path + "?" + query, with exactly one question mark between them.
std::string staticMapUrl(const std::string& path, const std::string& query);
// "lat,lon" in the general 7-significant-digit format: 35.6813,139.7663.
std::string placeText(float lat, float lon);
// Width and height in pixels of the picture the request asks for (size × scale).
int32_t requestedPixels(const StaticMapOptions& options);

}  // namespace nocturo
