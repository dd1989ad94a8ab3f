#include "platform/InstallationSettings.hpp"

#include <cstdlib>

#include "core/Files.hpp"
#include "core/Log.hpp"
#include "platform/ShippedData.hpp"

namespace nocturo {
namespace {

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

void overrideFromEnvironment(InstallationSettings& s, std::string& value, const char* key, const char* name) {
  if (const char* v = std::getenv(name); v && *v) {
    value = v;
    s.origins[key] = std::string("the environment (") + name + ")";
  }
}

}  // namespace

std::map<std::string, std::string> parseConfigText(const std::string& text) {
  std::map<std::string, std::string> values;
  for (const std::string& line : splitLines(text)) {
    const std::string stripped = trim(line);
    if (stripped.empty() || stripped[0] == '#') continue;
    // Split at the first "=", so a value may hold more of them: "store_url = a=b" gives "a=b".
    const auto eq = stripped.find('=');
    if (eq == std::string::npos) continue;
    // A key given twice keeps its last value.
    values[trim(stripped.substr(0, eq))] = trim(stripped.substr(eq + 1));
  }
  return values;
}

std::string InstallationSettings::defaultConfigPath() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return Files::join(xdg, "nocturo/config");
  const char* home = std::getenv("HOME");
  return Files::join(home && *home ? home : ".", ".config/nocturo/config");
}

std::string InstallationSettings::defaultBaseUrl() {
  return "file://" + shippedDataRoot(runningProgramPath(), ShippedDataPlaces::ofThisBuild()) + "/";
}

InstallationSettings InstallationSettings::load(const std::string& configPath) {
  InstallationSettings s;
  s.baseUrl = defaultBaseUrl();
  if (auto text = Files::readText(configPath)) {
    const auto values = parseConfigText(*text);
    auto take = [&](const char* key, std::string& field) {
      if (auto it = values.find(key); it != values.end()) {
        field = it->second;
        s.origins[key] = configPath;
      }
    };
    take("base_url", s.baseUrl);
    take("ca_file", s.caFile);
    take("maps_host", s.mapsHost);
    take("api_key", s.apiKey);
    take("store_url", s.storeUrl);
    take("gps", s.gps);
    take("rise_set", s.riseSet);
  }
  overrideFromEnvironment(s, s.baseUrl, "base_url", "NOCTURO_BASE_URL");
  overrideFromEnvironment(s, s.caFile, "ca_file", "NOCTURO_CA_FILE");
  overrideFromEnvironment(s, s.mapsHost, "maps_host", "NOCTURO_MAPS_HOST");
  overrideFromEnvironment(s, s.apiKey, "api_key", "NOCTURO_API_KEY");
  overrideFromEnvironment(s, s.storeUrl, "store_url", "NOCTURO_STORE_URL");
  overrideFromEnvironment(s, s.gps, "gps", "NOCTURO_GPS");
  overrideFromEnvironment(s, s.riseSet, "rise_set", "NOCTURO_RISE_SET");
  if (s.mapsHost.empty()) s.mapsHost = s.apiKey.empty() ? kEmbeddedMapsHost : kGoogleMapsHost;
  if (!s.baseUrl.empty() && s.baseUrl.back() != '/') s.baseUrl += '/';
  return s;
}

std::string InstallationSettings::usableStoreUrl() const {
  if (storeUrl.size() <= kMaxStoreUrlBytes) return storeUrl;
  reportUnusable("store_url", "is " + std::to_string(storeUrl.size()) + " bytes long, more than " +
                 std::to_string(kMaxStoreUrlBytes), "the share carries no link");
  return {};
}

std::string InstallationSettings::origin(const std::string& key) const {
  auto it = origins.find(key);
  return it == origins.end() ? "from the command line" : "from " + it->second;
}

void InstallationSettings::reportUnusable(const std::string& key, const std::string& why,
                                          const std::string& instead) const {
  Log::error("nocturo: the installation setting " + key + " " + origin(key) + " " + why + "; it is ignored and " +
             instead);
}

}  // namespace nocturo
