#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "map/StaticMapQuery.hpp"
#include "map/StaticMapRefresh.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

// The steps _googleMap and GoogleMap take alike, over the fields they share by name; each
// component keeps only what sets it apart: where the picture goes, how the needle follows the
// heading, and whether the location service is started.

template <class StaticMap>
StaticMapOptions staticMapOptions(const StaticMap& m) {
  return {m.autoLocateCenter, m.zoom, m.mapType, m.size, m.doubleResolution};
}

// At start, after the sensors: compass off, needle levelled, "off" shown, the key parameter.
template <class StaticMap>
void startStaticMap(StaticMap& m) {
  m.isCompass = false;
  levelNeedle(m.engine(), m.needle);
  showCompassIndicators(m.onCompass, m.offCompass, false);
  m.qs = staticMapKeyParameter(m.api_key.key);
}

template <class StaticMap>
void toggleStaticMapCompass(StaticMap& m) {
  m.isCompass = toggleCompass(m.engine(), m.isCompass, m.needle, m.onCompass, m.offCompass);
}

template <class StaticMap>
std::string turnStaticMapBearings(StaticMap& m) {
  return turnMapBearings(m.engine(), m.map_moon, m.map_sun, m.lat, m.lon);
}

// Refresh_map: the markers always turn; a request goes out for a new place, or again after
// the last one produced no picture.
template <class StaticMap>
void refreshStaticMap(StaticMap& m) {
  const std::string loc = m.Refresh_map_moon();
  if (loc == m.past_loc && m.isMap) return;
  m.past_loc = loc;
  m.startTask(m._Refresh());
}

template <class StaticMap>
std::string staticMapRequestUrl(const StaticMap& m) {
  return staticMapUrl(m.google_mapAPI_path, staticMapQuery(m.qs, staticMapOptions(m), m.lat, m.lon));
}

// _Refresh: the request for the last place, its picture handed to show.
template <class StaticMap>
FrameTask fetchStaticMap(StaticMap& m, std::function<void(std::shared_ptr<const Image>)> show) {
  return fetchStaticMapImage(m.engine(), staticMapRequestUrl(m), requestedPixels(staticMapOptions(m)), m.api_key,
                             m.isMap, std::move(show));
}

}  // namespace nocturo
