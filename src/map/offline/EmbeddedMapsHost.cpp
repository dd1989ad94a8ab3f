#include "map/offline/EmbeddedMapsHost.hpp"

#include <memory>

#include "map/offline/EmbeddedStaticMapService.hpp"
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
  web.serveInProcess(host, [places, maps](const std::string& target) -> InProcessAnswer {
    if (!target.starts_with("/maps/api/staticmap")) return places->answer(target);
    EmbeddedAnswer drawn = maps->answer(target);
    return {drawn.status, std::string(drawn.body.begin(), drawn.body.end())};
  });
}

}  // namespace nocturo
