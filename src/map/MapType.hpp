#pragma once
#include <cstdint>
#include <string>

namespace nocturo {

// Kind of static map asked for; the request carries the enumerator's name in lower case.
enum class MapType : int32_t { RoadMap = 0, Satellite = 1, Terrain = 2, Hybrid = 3 };

std::string mapTypeName(MapType type);

}  // namespace nocturo
