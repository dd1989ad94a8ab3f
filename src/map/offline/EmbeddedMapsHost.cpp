#include "map/offline/EmbeddedMapsHost.hpp"

#include <memory>

#include "map/offline/EmbeddedStaticMapService.hpp"
#include "placeservices/embedded/EmbeddedHost.hpp"
#include "placeservices/embedded/EmbeddedPlaceService.hpp"
#include "placeservices/embedded/Gazetteer.hpp"
#include "platform/WebClient.hpp"

namespace nocturo {

std::vector<Town> townsIn(const Gazetteer& gazetteer, const GeoBox& box) {
  std::vector<Town> towns;
  for (size_t i = 0; i < gazetteer.size(); ++i) {
    const GazetteerPlace& p = gazetteer[i];
    const auto lat = static_cast<float>(p.latitude), lon = static_cast<float>(p.longitude);
    if (box.contains(lat, lon)) towns.push_back({p.name, lat, lon, p.population});
  }
  return towns;
}

void serveEmbeddedMaps(WebClient& web, const std::string& host) {
  auto places = std::make_shared<EmbeddedPlaceService>();
  auto maps = std::make_shared<EmbeddedStaticMapService>(
      [](const GeoBox& box) { return townsIn(Gazetteer::shared(), box); }, EmbeddedStaticMapService::kDefaultEarthPicture);
  // The picture is drawn off the main loop and handed over as it is, with no PNG between.
  web.serveInProcess(host, [places, maps](const std::string& target) -> InProcessAnswer {
    if (!target.starts_with("/maps/api/staticmap")) return places->answer(target);
    InProcessAnswer deferred;
    deferred.later = [maps, target]() -> InProcessAnswer {
      Result<std::shared_ptr<const Image>> drawn = maps->picture(target);
      if (!drawn) return {400, drawn.error()};
      return {200, "", *drawn};
    };
    return deferred;
  });
}

void serveEmbeddedHost(WebClient& web, const std::string& host) { serveEmbeddedMaps(web, host); }

}  // namespace nocturo
