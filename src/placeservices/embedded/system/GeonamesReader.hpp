#pragma once
#include <optional>
#include <string>
#include <vector>

#include "placeservices/embedded/Gazetteer.hpp"
#include "placeservices/embedded/GazetteerTable.hpp"

namespace nocturo {

// Every town of libgeonames, in its order (names folded later, by the Gazetteer).
std::vector<GazetteerPlace> readGeonames();
// Where Debian's libgeonames-common keeps the translated names: <language>/LC_MESSAGES/geonames.mo.
inline constexpr const char* kGeonamesLocaleDirectory = "/usr/share/locale";
// The towns' names in every language the catalogues hold, keyed by the GeoNames number.
std::vector<Gazetteer::TranslatedName> readGeonamesTranslations(const std::vector<GazetteerPlace>& places);
// What a table of this machine's gazetteer is made from: the library (its data is built into it)
// and the catalogues; nothing when the library file cannot be found.
std::optional<GazetteerSource> geonamesSource();
// Where the shared gazetteer's prebuilt table is kept: gazetteer.table in the cache directory.
std::string gazetteerTablePath();

}  // namespace nocturo
