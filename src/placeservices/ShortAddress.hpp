#pragma once
#include <string>

#include "placeservices/GeoAPI_Res.hpp"

namespace nocturo {

// "City /Region /CC", "Region /Country", "City /Country" or "Country" from the address
// components of one geocoding result; the empty text when it has none of the three kinds.
std::string getShortAddress(const GeoAPI_Results& result);

}  // namespace nocturo
