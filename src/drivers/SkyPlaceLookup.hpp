#pragma once
#include <string>

#include "core/Result.hpp"

namespace nocturo {

class Engine;
class SceneObject;
class _getUsrLocation;

// The place of a sky report, looked up the way the app looks up a place: through the place
// services on "Scripts", whichever provider answers them.

struct FoundPlace {
  float lat = 0, lon = 0;  // degrees, as the city-list entry carries them
  std::string name;        // the entry's label: the geocoder's short address
};

// A city list out of sight beside the place services on "Scripts", for findPlace to read; the
// lookups fill the list they find there, as on the location page. Before the first frame.
void composeReportCityList(Engine& engine, SceneObject& scripts);

// The first city-list entry that forward geocoding gives for a typed name; otherwise the reason
// (no match, or the request's error as the toast shows it). Frames run for at most wallSeconds.
Result<FoundPlace> findPlace(Engine& engine, _getUsrLocation& places, const std::string& typed, double wallSeconds);

// The offset of the place's zone in force at the clock's present, as the time-zone lookup stores
// it in "zisa_sec"; otherwise the reason. "zisa_sec" keeps its value when the lookup fails.
Result<float> lookUpZoneOffset(Engine& engine, _getUsrLocation& places, float lat, float lon, double wallSeconds);

}  // namespace nocturo
