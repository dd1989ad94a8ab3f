// The gazetteer's data: libgeonames, which Debian builds from the GeoNames dump of towns.
#include <dlfcn.h>
#include <geonames.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <unordered_map>
#include <memory>
#include <optional>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "placeservices/embedded/MoFile.hpp"
#include "placeservices/embedded/system/GazetteerTableFile.hpp"
#include "placeservices/embedded/system/GeonamesReader.hpp"

namespace nocturo {
namespace {

std::string text(const gchar* value) { return value ? value : ""; }

// The city's record holds, in order: GeoNames number, name, state code, state, country code,
// country, zone, population, latitude, longitude. The texts are read from it untranslated:
// the library's own getters translate them into the run's language, and the table is the
// same for every language.
std::string field(GeonamesCity* city, gsize index) {
  if (!g_variant_is_of_type(city, G_VARIANT_TYPE("(sssssssudd)"))) return "";
  GVariant* child = g_variant_get_child_value(city, index);
  std::string out = text(g_variant_get_string(child, nullptr));
  g_variant_unref(child);
  return out;
}

uint32_t number(const std::string& digits) {
  uint32_t n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

// The catalogues of the translated names, one per language, in the order of their paths.
std::vector<std::string> translationCatalogues() {
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(kGeonamesLocaleDirectory, ec)) {
    std::filesystem::path mo = entry.path() / "LC_MESSAGES" / "geonames.mo";
    if (std::filesystem::is_regular_file(mo, ec)) paths.push_back(mo.string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

struct FileStamp {
  uint64_t size = 0;
  int64_t modifiedNs = 0;
};
std::optional<FileStamp> stampOf(const char* path) {
  struct stat st {};
  if (::stat(path, &st) != 0) return std::nullopt;
  return FileStamp{static_cast<uint64_t>(st.st_size),
                   static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// FNV-1a over each catalogue's path, size and time: a language added, removed or updated
// changes it.
uint64_t translationsStamp() {
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&](const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  };
  for (const std::string& path : translationCatalogues()) {
    const FileStamp s = stampOf(path.c_str()).value_or(FileStamp{});
    mix(path.data(), path.size() + 1);
    mix(&s.size, sizeof s.size);
    mix(&s.modifiedNs, sizeof s.modifiedNs);
  }
  return hash;
}

}  // namespace

std::vector<GazetteerPlace> readGeonames() {
  std::vector<GazetteerPlace> places;
  const gint count = geonames_get_n_cities();
  places.reserve(static_cast<size_t>(std::max(count, 0)));
  for (gint i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(i);
    if (!city) continue;
    GazetteerPlace p;
    p.geonameId = number(field(city, 0));
    p.name = field(city, 1);
    p.state = field(city, 3);
    p.country = field(city, 5);
    p.countryCode = text(geonames_city_get_country_code(city));
    p.timeZone = text(geonames_city_get_timezone(city));
    p.latitude = geonames_city_get_latitude(city);
    p.longitude = geonames_city_get_longitude(city);
    p.population = geonames_city_get_population(city);
    geonames_city_free(city);
    if (!p.name.empty()) places.push_back(std::move(p));
  }
  return places;
}

std::vector<Gazetteer::TranslatedName> readGeonamesTranslations(const std::vector<GazetteerPlace>& places) {
  std::unordered_map<uint32_t, uint32_t> byNumber;
  for (uint32_t i = 0; i < places.size(); ++i)
    if (places[i].geonameId) byNumber.emplace(places[i].geonameId, i);
  std::vector<Gazetteer::TranslatedName> names;
  for (const std::string& path : translationCatalogues()) {
    auto messages = readMoFile(path);
    if (!messages) {
      Log::line("gazetteer: " + messages.error());
      continue;
    }
    // Towns are keyed by their number; states ("AT.09") and countries ("AT") are not looked at.
    for (auto& [key, name] : *messages)
      if (auto it = byNumber.find(number(key)); it != byNumber.end()) names.push_back({it->second, std::move(name)});
  }
  return names;
}

// The data is built into the library, so the library file is the source a table must match.
std::optional<GazetteerSource> geonamesSource() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&geonames_get_n_cities), &info) || !info.dli_fname) return std::nullopt;
  const auto library = stampOf(info.dli_fname);
  if (!library) return std::nullopt;
  return GazetteerSource{library->size, library->modifiedNs, translationsStamp()};
}

namespace {

std::unique_ptr<const Gazetteer> openGazetteer() {
  const std::optional<GazetteerSource> source = geonamesSource();
  const std::string path = gazetteerTablePath();
  if (source)
    if (auto parts = readGazetteerTable(path, *source))
      return std::make_unique<const Gazetteer>(Gazetteer::Prebuilt{}, std::move(*parts));
  std::vector<GazetteerPlace> places = readGeonames();
  std::vector<Gazetteer::TranslatedName> translated = readGeonamesTranslations(places);
  auto read = std::make_unique<const Gazetteer>(std::move(places), std::move(translated));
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
