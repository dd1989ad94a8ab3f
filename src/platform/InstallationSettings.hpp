#pragma once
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
  std::string mapsHost = "maps.googleapis.com";
  std::string apiKey;
  std::string storeUrl;

  static std::string defaultConfigPath();
  // The file:// URL of the shipped coefficient files: the installed data folder, or the
  // checkout's when running from a build tree.
  static std::string defaultBaseUrl();
  static InstallationSettings load(const std::string& configPath = defaultConfigPath());
};

// "key = value" lines; "#" starts a comment line.
std::map<std::string, std::string> parseConfigText(const std::string& text);

}  // namespace nocturo
