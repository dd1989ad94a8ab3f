#pragma once
#include <string>

namespace nocturo {

class WebClient;

// Answers https://<host>/… of this web client in process with what the build embeds behind the
// no-key default: the place service, and on the desktop the offline static map as well
// (serveEmbeddedMaps, which map/offline defines this with). The browser build has no offline
// map (Cairo and GMT have no WebAssembly form here): web/ defines it with the place service
// alone, whose 404 for a static-map request the map page takes as any map that failed.
void serveEmbeddedHost(WebClient& web, const std::string& host);

}  // namespace nocturo
