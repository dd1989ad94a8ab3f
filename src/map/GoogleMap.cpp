#include "map/GoogleMap.hpp"

#include <cmath>

#include "map/StaticMapQuery.hpp"
#include "map/StaticMapRefresh.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Render.hpp"

namespace nocturo {
void GoogleMap::start() {
  engine().sensors().setCompassEnabled(true);
  isCompass = false;
  levelNeedle(engine(), needle);
  showCompassIndicators(onCompass, offCompass, false);
  qs = staticMapKeyParameter(api_key.key);
}

// Turns only for a change of more than a degree, and then smoothly over 2 seconds, so a
// jittery magnetometer does not shake the needle.
void GoogleMap::update() {
  if (!isCompass) return;
  const float heading = engine().sensors().compassMagneticHeading();
  if (std::fabs(deltaAngle(head0, heading)) <= 1) return;
  head0 = heading;
  if (needle) engine().tweens().rotateLocal(*needle, {0, 0, head0}, 2);
}

void GoogleMap::useCompass() {
  isCompass = toggleCompass(engine(), isCompass, needle, onCompass, offCompass);
}

std::string GoogleMap::Refresh_map_moon() { return turnMapBearings(engine(), map_moon, map_sun, lat, lon); }

void GoogleMap::Refresh_map() {
  const std::string loc = Refresh_map_moon();
  if (loc == past_loc && isMap) return;
  past_loc = loc;
  startTask(_Refresh());
}

std::string GoogleMap::requestUrl() const {
  const StaticMapOptions options{autoLocateCenter, zoom, mapType, size, doubleResolution};
  return staticMapUrl(google_mapAPI_path, staticMapQuery(qs, options, lat, lon));
}

FrameTask GoogleMap::_Refresh() {
  const StaticMapOptions options{autoLocateCenter, zoom, mapType, size, doubleResolution};
  co_await fetchStaticMapImage(engine(), requestUrl(), requestedPixels(options), api_key, isMap,
                               [this](std::shared_ptr<const Image> image) {
                                 auto* renderer = gameObject().getComponent<MeshRenderer>();
                                 if (renderer && renderer->material) renderer->material->setTexture("_MainTex", std::move(image));
                               });
}

}  // namespace nocturo
