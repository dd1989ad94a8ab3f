#include "platform/InstallationSettings.hpp"

#include <cstdlib>

#include "core/Files.hpp"
#include "platform/ShippedData.hpp"

namespace nocturo {
namespace {

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

void overrideFromEnvironment(std::string& value, const char* name) {
  if (const char* v = std::getenv(name); v && *v) value = v;
}

}  // namespace

std::map<std::string, std::string> parseConfigText(const std::string& text) {
  std::map<std::string, std::string> values;
  for (const std::string& line : splitLines(text)) {
    const std::string stripped = trim(line);
    if (stripped.empty() || stripped[0] == '#') continue;
    const auto eq = stripped.find('=');
    if (eq == std::string::npos) continue;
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
      if (auto it = values.find(key); it != values.end()) field = it->second;
    };
    take("base_url", s.baseUrl);
    take("ca_file", s.caFile);
    take("maps_host", s.mapsHost);
    take("api_key", s.apiKey);
    take("store_url", s.storeUrl);
    take("gps", s.gps);
  }
  overrideFromEnvironment(s.baseUrl, "NOCTURO_BASE_URL");
  overrideFromEnvironment(s.caFile, "NOCTURO_CA_FILE");
  overrideFromEnvironment(s.mapsHost, "NOCTURO_MAPS_HOST");
  overrideFromEnvironment(s.apiKey, "NOCTURO_API_KEY");
  overrideFromEnvironment(s.storeUrl, "NOCTURO_STORE_URL");
  overrideFromEnvironment(s.gps, "NOCTURO_GPS");
  if (s.mapsHost.empty()) s.mapsHost = s.apiKey.empty() ? kEmbeddedMapsHost : kGoogleMapsHost;
  if (!s.baseUrl.empty() && s.baseUrl.back() != '/') s.baseUrl += '/';
  return s;
}

}  // namespace nocturo
