#pragma once
#include <vector>

#include "placeservices/embedded/Gazetteer.hpp"

namespace nocturo {

// Every town of libgeonames, in its order (names folded later, by the Gazetteer).
std::vector<GazetteerPlace> readGeonames();

}  // namespace nocturo
