// The gazetteer's data: libgeonames, which Debian builds from the GeoNames dump of towns.
#include <dlfcn.h>
#include <geonames.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "placeservices/embedded/GazetteerTable.hpp"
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

namespace {

// The data is built into the library, so the library file is the source a table must match.
std::optional<GazetteerSource> geonamesSource() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&geonames_get_n_cities), &info) || !info.dli_fname) return std::nullopt;
  struct stat st {};
  if (::stat(info.dli_fname, &st) != 0) return std::nullopt;
  return GazetteerSource{static_cast<uint64_t>(st.st_size),
                         static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

std::unique_ptr<const Gazetteer> openGazetteer() {
  const std::optional<GazetteerSource> source = geonamesSource();
  const std::string path = gazetteerTablePath();
  if (source)
    if (auto parts = readGazetteerTable(path, *source))
      return std::make_unique<const Gazetteer>(Gazetteer::Prebuilt{}, std::move(*parts));
  auto read = std::make_unique<const Gazetteer>(readGeonames());
  if (source) {
    // A cache: a run that cannot keep it only reads the library again next time.
    std::error_code ec;
    std::filesystem::create_directories(Files::defaultCacheDirectory(), ec);
    if (auto written = writeGazetteerTable(*read, *source, path); !written) Log::line("gazetteer table: " + written.error());
  }
  return read;
}

}  // namespace

std::string gazetteerTablePath() { return Files::join(Files::defaultCacheDirectory(), "gazetteer.table"); }

const Gazetteer& Gazetteer::shared() {
  static const std::unique_ptr<const Gazetteer> gazetteer = openGazetteer();
  return *gazetteer;
}

}  // namespace nocturo
