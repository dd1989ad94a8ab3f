#include "map/StaticMapRefresh.hpp"

#include <cmath>

#include "settings/SettingsKeys.hpp"
#include "map/StaticMapQuery.hpp"
#include "placeservices/_APIkey.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "platform/Image.hpp"
#include "core/Log.hpp"

namespace nocturo {

std::string turnMapBearings(Engine& engine, SceneObject* map_moon, SceneObject* map_sun, float& lat, float& lon) {
  const StoredSettings& settings = engine.settings();
  lat = settings.getFloat(keys::c_lat, 0);
  lon = settings.getFloat(keys::c_lon, 0);
  const float mA = settings.getFloat(keys::moon_A, 0);
  const float sA = settings.getFloat(keys::sun_A, 0);
  Log::line("moon_A:" + formatFloat(mA) + " sun_A:" + formatFloat(sA));
  if (map_sun) map_sun->setLocalEulerAngles({0, 0, -sA});
  if (map_moon) engine.tweens().rotateLocal(*map_moon, {0, 0, -mA}, 2);
  return placeText(lat, lon);
}

FrameTask fetchStaticMapImage(Engine& engine, std::string url, int32_t maxPixels, const _APIkey& key, bool& isMap,
                              std::function<void(std::shared_ptr<const Image>)> show) {
  // The URL carries the web-API key: it is never logged.
  std::unique_ptr<WebRequest> request = engine.web().get(url);
  co_await *request;
  if (!request->error().empty()) {
    Log::line(key.redact("GetMapError@Geo:" + request->error()));
    isMap = false;
    co_return;
  }
  Result<std::shared_ptr<const Image>> image = request->sharedImage(maxPixels, maxPixels);
  if (!image) {
    // A body that is no picture (an error page, a cut-off or oversized PNG) is a failed fetch.
    Log::line(key.redact("GetMapError@Geo:" + image.error()));
    isMap = false;
    co_return;
  }
  isMap = true;
  if (show) show(std::move(*image));
}

void levelNeedle(Engine& engine, SceneObject* needle) {
  if (!needle) return;
  const Vector3 e = needle->localEulerAngles();
  engine.tweens().rotateLocal(*needle, {e.x, e.y, 0}, 1);
}

void showCompassIndicators(SceneObject* onCompass, SceneObject* offCompass, bool compassOn) {
  if (onCompass) onCompass->setActive(compassOn);
  if (offCompass) offCompass->setActive(!compassOn);
}

bool toggleCompass(Engine& engine, bool isCompass, SceneObject* needle, SceneObject* onCompass,
                   SceneObject* offCompass) {
  // Switching off: nothing steers the needle any more, so it is eased back to 0.
  if (isCompass) levelNeedle(engine, needle);
  // From now on the heading drives the needle: a levelling still under way would fight it.
  else if (needle) engine.tweens().cancelFor(needle);
  showCompassIndicators(onCompass, offCompass, !isCompass);
  return !isCompass;
}

float deltaAngle(float a, float b) {
  // The remainder lies between -360 and 360, so one correction is enough. From 350 to 10 it is
  // -340, which becomes a turn of 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace nocturo
