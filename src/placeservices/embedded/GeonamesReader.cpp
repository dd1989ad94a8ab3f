// The gazetteer's data: libgeonames, which Debian builds from the GeoNames dump of towns.
#include <geonames.h>

#include "placeservices/embedded/GeonamesReader.hpp"

namespace nocturo {
namespace {

// Building a std::string from a null pointer is undefined, so null becomes an empty string.
std::string text(const gchar* value) { return value ? value : ""; }

}  // namespace

std::vector<GazetteerPlace> readGeonames() {
  std::vector<GazetteerPlace> places;
  const gint count = geonames_get_n_cities();
  // A negative count would turn into a huge size_t and make reserve throw.
  places.reserve(static_cast<size_t>(std::max(count, 0)));
  for (gint i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(i);
    if (!city) continue;
    GazetteerPlace p;
    p.name = text(geonames_city_get_name(city));
    p.state = text(geonames_city_get_state(city));
    p.country = text(geonames_city_get_country(city));
    p.countryCode = text(geonames_city_get_country_code(city));
    p.timeZone = text(geonames_city_get_timezone(city));
    p.latitude = geonames_city_get_latitude(city);
    p.longitude = geonames_city_get_longitude(city);
    p.population = geonames_city_get_population(city);
    // The strings in p are copies made by text(), so the city can be freed before p is stored.
    geonames_city_free(city);
    // Nameless entries are dropped, so positions in the result can differ from libgeonames' own
    // city numbers.
    if (!p.name.empty()) places.push_back(std::move(p));
  }
  return places;
}

const Gazetteer& Gazetteer::shared() {
  // The language runs this initialisation once even when several threads make the first call
  // together.
  static const Gazetteer gazetteer(readGeonames());
  return gazetteer;
}

}  // namespace nocturo
