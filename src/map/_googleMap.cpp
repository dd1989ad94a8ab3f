#include "map/_googleMap.hpp"

#include "map/StaticMapQuery.hpp"
#include "map/StaticMapRefresh.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
void _googleMap::start() {
  engine().sensors().setCompassEnabled(true);
  engine().sensors().startLocation();
  isCompass = false;
  levelNeedle(engine(), needle);
  showCompassIndicators(onCompass, offCompass, false);
  qs = staticMapKeyParameter(api_key.key);
}

void _googleMap::update() {
  if (!isCompass) return;
  head0 = -engine().sensors().compassTrueHeading();
  if (needle) needle->setRotation(Quaternion::euler(0, 0, head0));
}

void _googleMap::useCompass() {
  isCompass = toggleCompass(engine(), isCompass, needle, onCompass, offCompass);
}

std::string _googleMap::Refresh_map_moon() { return turnMapBearings(engine(), map_moon, map_sun, lat, lon); }

void _googleMap::Refresh_map() {
  const std::string loc = Refresh_map_moon();
  if (loc == past_loc && isMap) return;
  past_loc = loc;
  startTask(_Refresh());
}

std::string _googleMap::requestUrl() const {
  const StaticMapOptions options{autoLocateCenter, zoom, mapType, size, doubleResolution};
  return staticMapUrl(google_mapAPI_path, staticMapQuery(qs, options, lat, lon));
}

FrameTask _googleMap::_Refresh() {
  const StaticMapOptions options{autoLocateCenter, zoom, mapType, size, doubleResolution};
  co_await fetchStaticMapImage(engine(), requestUrl(), requestedPixels(options), api_key, isMap,
                               [this](std::shared_ptr<const Image> image) {
                                 if (auto* raw = map ? map->getComponent<RawImage>() : nullptr) raw->texture = std::move(image);
                               });
}

}  // namespace nocturo
