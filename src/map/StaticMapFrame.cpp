#include "map/StaticMapFrame.hpp"

#include "settings/SettingsKeys.hpp"
#include "map/StaticMapQuery.hpp"
#include "map/_googleMap.hpp"
#include "platform/Engine.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

// Canvas units of the map page (1080 × 1920 in portrait, 1920 × 1080 in landscape): the
// common bar covers the top 260, the mode row stands 190 to 330 above the bottom, and the
// refresh and compass buttons 290 to 430 below the top, 270 to 410 either side of the middle.
struct Placement {
  float size, centreY;  // from the page's centre
};
constexpr Placement kPortrait{860, 80};     // 610 to 1470 above the bottom
constexpr Placement kLandscape{460, 35};    // 345 to 805 above the bottom, 230 either side

void showOne(SceneObject* up, SceneObject* down, bool above) {
  if (up) up->setActive(above);
  if (down) down->setActive(!above);
}

}  // namespace

void StaticMapFrame::show() {
  shown_ = true;
  gameObject().setActive(true);
  if (!map) return;
  askedFor_ = placeText(engine().settings().getFloat(keys::c_lat, 0), engine().settings().getFloat(keys::c_lon, 0));
  map->Refresh_map();
  follow();
}

void StaticMapFrame::hide() {
  shown_ = false;
  gameObject().setActive(false);
}

void StaticMapFrame::update() {
  // Put away until asked for: the first frame has started the map's component already.
  if (!shown_) {
    hide();
    return;
  }
  layOut();
  follow();
}

void StaticMapFrame::layOut() {
  auto* rect = gameObject().getComponent<RectTransform>();
  const SceneObject* page = gameObject().parent();
  const auto* pageRect = page ? page->getComponent<RectTransform>() : nullptr;
  if (!rect || !pageRect) return;
  const ScreenRect& r = pageRect->screenRect;
  const Placement& p = r.height >= r.width ? kPortrait : kLandscape;
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->sizeDelta = {p.size, p.size};
  rect->anchoredPosition = {0, p.centreY};
}

void StaticMapFrame::follow() {
  if (!map) return;
  const StoredSettings& settings = engine().settings();
  const std::string place = placeText(settings.getFloat(keys::c_lat, 0), settings.getFloat(keys::c_lon, 0));
  const float moonA = settings.getFloat(keys::moon_A, 0), sunA = settings.getFloat(keys::sun_A, 0);
  auto* raw = gameObject().getComponent<RawImage>();
  if (place != askedFor_) {
    askedFor_ = place;
    if (veil && raw && raw->texture) {
      veiled_ = raw->texture.get();
      veil->setActive(true);
    }
    map->Refresh_map();
  } else if (moonA != moonA_ || sunA != sunA_) {
    map->Refresh_map_moon();
  }
  moonA_ = moonA, sunA_ = sunA;
  if (veil && veil->activeSelf() && (!raw || raw->texture.get() != veiled_)) veil->setActive(false);
  showOne(moonUp, moonDown, settings.getFloat(keys::moon_h, 0) >= 0);
  showOne(sunUp, sunDown, settings.getFloat(keys::sun_h, 0) >= 0);
}

}  // namespace nocturo
