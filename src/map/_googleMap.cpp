#include "map/_googleMap.hpp"

#include "map/StaticMapSteps.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

void _googleMap::start() {
  engine().sensors().setCompassEnabled(true);
  engine().sensors().startLocation();
  startStaticMap(*this);
}

void _googleMap::update() {
  if (!isCompass) return;
  if (engine().sensors().hasCompass()) engine().requestFrame();  // the heading moves the needle
  head0 = -engine().sensors().compassTrueHeading();
  if (needle) needle->setRotation(Quaternion::euler(0, 0, head0));
}

void _googleMap::useCompass() { toggleStaticMapCompass(*this); }
std::string _googleMap::Refresh_map_moon() { return turnStaticMapBearings(*this); }
void _googleMap::Refresh_map() { refreshStaticMap(*this); }
std::string _googleMap::requestUrl() const { return staticMapRequestUrl(*this); }

FrameTask _googleMap::_Refresh() {
  co_await fetchStaticMap(*this, [this](std::shared_ptr<const Image> image) {
    // The RawImage is looked up when the image arrives, not when the fetch starts.
    if (auto* raw = map ? map->getComponent<RawImage>() : nullptr) raw->texture = std::move(image);
  });
}

}  // namespace nocturo
