#include "app/StoredRanges.hpp"

#include <cmath>
#include <limits>

#include "settings/SettingsKeys.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "platform/StoredSettings.hpp"

namespace nocturo {
namespace {

struct FloatRange {
  SettingKey<float> key;
  float low, high;
};

constexpr float kOffsetLimit = 18 * 3600;  // the widest offset any zone has used is 14 h
constexpr float kUnbounded = std::numeric_limits<float>::max();

constexpr FloatRange kRanges[] = {
    {keys::c_lat, -90, 90},       {keys::c_lon, -180, 180},     {keys::fav_lat, -90, 90},
    {keys::fav_lon, -180, 180},   {keys::gps_lat, -90, 90},     {keys::gps_lon, -180, 180},
    {keys::zisa_sec, -kOffsetLimit, kOffsetLimit},              {keys::fav_zisa, -kOffsetLimit, kOffsetLimit},
    {keys::moon_A, 0, 360},       {keys::sun_A, 0, 360},        {keys::moon_h, -90, 90},
    {keys::sun_h, -90, 90},       {keys::TJD, -kUnbounded, kUnbounded},
};

std::string rangeText(const FloatRange& r) {
  if (r.high == kUnbounded) return "a finite number";
  return formatFloat(r.low) + " to " + formatFloat(r.high);
}

}  // namespace

void checkStoredRanges(StoredSettings& settings) {
  for (const FloatRange& r : kRanges) {
    const StoredSettings::Value* stored = settings.find(r.key.name);
    const float* value = stored ? std::get_if<float>(stored) : nullptr;
    if (!value || (std::isfinite(*value) && *value >= r.low && *value <= r.high)) continue;
    Log::line(std::string("settings: stored ") + r.key.name + " = " + formatFloat(*value) + " is not " + rangeText(r) +
              "; its default is used");
    settings.forget(r.key.name);
  }
}

}  // namespace nocturo
