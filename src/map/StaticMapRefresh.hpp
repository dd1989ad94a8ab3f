#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/FrameTask.hpp"

namespace nocturo {

class Engine;
class SceneObject;
class _APIkey;
struct Image;

// The steps the two static-map components share.

// Reads the stored place into lat/lon and the stored azimuths, logs them, turns the sun's
// marker at once and the moon's over 2 seconds to (0, 0, -azimuth), and returns the place text.
std::string turnMapBearings(Engine& engine, SceneObject* map_moon, SceneObject* map_sun, float& lat, float& lon);

// Fetches url and hands the decoded picture to show. Success needs both a clean transfer and
// a picture of at most maxPixels × maxPixels; anything else logs "GetMapError@Geo:" with the
// reason (with the key blanked out), leaves the picture shown before, and sets isMap false.
FrameTask fetchStaticMapImage(Engine& engine, std::string url, int32_t maxPixels, const _APIkey& key, bool& isMap,
                              std::function<void(std::shared_ptr<const Image>)> show);

// The start and compass toggle the two share: the needle's z angle eased back to 0 over a
// second, and the on/off indicators.
void levelNeedle(Engine& engine, SceneObject* needle);
void showCompassIndicators(SceneObject* onCompass, SceneObject* offCompass, bool compassOn);
// useCompass(): turns the compass on, or off with the needle levelled; returns the new state.
bool toggleCompass(Engine& engine, bool isCompass, SceneObject* needle, SceneObject* onCompass,
                   SceneObject* offCompass);

// Signed shortest turn from a to b, degrees in [-180, 180].
float deltaAngle(float a, float b);

}  // namespace nocturo
