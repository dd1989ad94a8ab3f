#include "map/GoogleMap.hpp"

#include <cmath>

#include "map/StaticMapSteps.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Render.hpp"

namespace nocturo {

void GoogleMap::start() {
  engine().sensors().setCompassEnabled(true);
  startStaticMap(*this);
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

void GoogleMap::useCompass() { toggleStaticMapCompass(*this); }
std::string GoogleMap::Refresh_map_moon() { return turnStaticMapBearings(*this); }
void GoogleMap::Refresh_map() { refreshStaticMap(*this); }
std::string GoogleMap::requestUrl() const { return staticMapRequestUrl(*this); }

FrameTask GoogleMap::_Refresh() {
  co_await fetchStaticMap(*this, [this](std::shared_ptr<const Image> image) {
    auto* renderer = gameObject().getComponent<MeshRenderer>();
    if (renderer && renderer->material) renderer->material->setTexture("_MainTex", std::move(image));
  });
}

}  // namespace nocturo
