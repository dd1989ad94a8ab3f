#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nocturo {

// A populated place of the gazetteer, as the embedded map draws it.
struct Town {
  std::string name;  // UTF-8
  float lat = 0;     // degrees, north positive
  float lon = 0;     // degrees, east positive
  uint32_t population = 0;
};

// A latitude/longitude box, degrees; west > east when it crosses the antimeridian.
struct GeoBox {
  float south = 0, west = 0, north = 0, east = 0;
  bool contains(float lat, float lon) const {
    if (lat < south || lat > north) return false;
    return west <= east ? lon >= west && lon <= east : lon >= west || lon <= east;
  }
};

// Towns within (or around) a box; the map keeps only those inside its frame.
using TownSource = std::function<std::vector<Town>(const GeoBox&)>;

}  // namespace nocturo
