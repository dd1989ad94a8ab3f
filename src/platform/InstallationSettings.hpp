#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace nocturo {

// Settings of the installation, not of the user: where the data server is, the Maps host and
// key, the store page, a CA file for a private server. Read from
// $XDG_CONFIG_HOME/nocturo/config ("key = value" lines), then overridden by NOCTURO_*
// environment variables; the command line may override them again. The API key is never
// printed or logged.
struct InstallationSettings {
  std::string baseUrl;
  std::string caFile;
  // Empty until load(), which makes it the Maps host when a key is configured and the
  // embedded place service's reserved host when none is.
  std::string mapsHost;
  std::string apiKey;
  std::string storeUrl;
  std::string gps;  // "LAT,LON": a fixed position for a desktop without a location service
  std::string riseSet;  // "geometric" (also when empty) or "almanac": the height rise and set are timed at
  // Where each value given came from, by key ("gps"): the file's path or the variable's name.
  std::map<std::string, std::string> origins;

  // A store page's URL goes into a share sheet and a mail program's command line; a longer one
  // is no page address and is not shared.
  static constexpr size_t kMaxStoreUrlBytes = 2000;

  static constexpr const char* kGoogleMapsHost = "maps.googleapis.com";
  // A name that never resolves (RFC 2606), answered inside the app by the embedded place service.
  static constexpr const char* kEmbeddedMapsHost = "places.nocturo.invalid";

  static std::string defaultConfigPath();
  // The file:// URL of the shipped coefficient files: the running program's own prefix's
  // data folder, or the checkout's when it runs from the build tree (see ShippedData.hpp).
  static std::string defaultBaseUrl();
  static InstallationSettings load(const std::string& configPath = defaultConfigPath());

  // The store page to share: empty (the app's own) when the setting is longer than
  // kMaxStoreUrlBytes, which is then said on stderr with its source. Asked where the share is
  // made, once a run, not at every load of the settings.
  std::string usableStoreUrl() const;

  // "from /home/u/.config/nocturo/config", "from the environment (NOCTURO_GPS)".
  std::string origin(const std::string& key) const;
  // Says on stderr that a setting cannot be used, why, and what is done instead.
  void reportUnusable(const std::string& key, const std::string& why, const std::string& instead) const;
};

// "key = value" lines; "#" starts a comment line.
std::map<std::string, std::string> parseConfigText(const std::string& text);

}  // namespace nocturo
