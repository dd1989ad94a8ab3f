#include "placeservices/embedded/EmbeddedHost.hpp"
#include "placeservices/embedded/EmbeddedPlaceService.hpp"

namespace nocturo {

void serveEmbeddedHost(WebClient& web, const std::string& host) { serveEmbeddedPlaces(web, host); }

}  // namespace nocturo
