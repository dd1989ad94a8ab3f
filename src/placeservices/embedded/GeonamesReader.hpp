#pragma once
#include <string>
#include <vector>

#include "placeservices/embedded/Gazetteer.hpp"

namespace nocturo {

// Every town of libgeonames, in its order (names folded later, by the Gazetteer).
std::vector<GazetteerPlace> readGeonames();
// Where the shared gazetteer's prebuilt table is kept: gazetteer.table in the cache directory.
std::string gazetteerTablePath();

}  // namespace nocturo
