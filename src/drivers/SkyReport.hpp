#pragma once
#include <optional>
#include <string>

#include "core/DateTime.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "platform/Json.hpp"
#include "ephemeris/MoonMonth.hpp"
#include "ephemeris/MoonState.hpp"
#include "ephemeris/SunDay.hpp"
#include "platform/InstallationSettings.hpp"
#include "platform/WebClient.hpp"

namespace nocturo {

class Engine;

struct SkyRequest {
  // The app's default place, used while no other is given.
  static constexpr const char* kDefaultPlaceName = "Tokyo, Japan";

  float lat = 35.681297f;
  float lon = 139.76625f;
  DateTime at;
  float zisaSec = 0;
  // A typed name to look up by forward geocoding; its first match replaces lat and lon.
  std::optional<std::string> place;
  // The name of the place at lat and lon when none is looked up.
  std::optional<std::string> address;
  // zisaSec comes from the time-zone lookup for the place at `at`, not from the field.
  bool zoneFromLookup = false;
  // Where the lookups go: the installation's maps host and key (the key is never shown).
  std::string mapsHost = InstallationSettings::kEmbeddedMapsHost;
  std::string apiKey;
  std::string dataDir;
  std::string baseUrl;
  WebOptions web;
  std::string riseSet;  // the installation's "rise_set", or "almanac" from --almanac
  std::optional<std::pair<int, int>> month;  // also the moon's month of that year and month
  double loadTimeoutSeconds = 60;
  int extraFrames = 0;          // frames to run after the animations have ended
  std::string screenshotPath;   // when set, the last frame is captured to this PNG
};

struct BodyReport {
  float raHours = 0, decDegrees = 0, azimuth = 0, elevation = 0;  // hours, degrees
  bool up = false;
  // UTC; empty for a crossing the ephemeris files could not give.
  std::optional<DateTime> before, after;
  std::optional<float> rate;  // empty unless the bar shows a span between two crossings
  std::string barState;       // "span", "polar" or "unknown"
  std::string startText, endText, startDateText, endDateText;
};

// What the screen shows for one place and moment, read off the widgets after a run.
struct SkyReportData {
  SkyRequest request;
  // The place and offset the sky was computed for: the request's, or what the lookups gave.
  float lat = 0, lon = 0, zisaSec = 0;
  std::optional<std::string> place;          // the geocoder's name of the first match
  std::optional<std::string> address;        // the name of the place, when it has one
  std::optional<float> zoneOffsetSec;        // what the time-zone lookup gave, when one ran
  bool placeFound = true;                    // false: the typed name gave no place, nothing was computed
  std::string lookupError;                   // why the place or its offset could not be had
  bool ready = false;
  std::optional<std::string> toast;  // the toast text while it is shown
  int twilightStep = 0;
  float phaseRate = 0;
  std::string nextFullText, nextNewText;
  // The moments the labels show, UTC to the minute; empty where only the estimate could be had.
  std::optional<DateTime> nextFullUtc, nextNewUtc;
  std::string zone;                     // the place's IANA zone the offsets came from; empty: fixed
  std::optional<ShownOffsets> offsets;  // the offset each moment was shown with
  BodyReport sun, moon;
  std::string riseSet = "geometric";   // the convention the crossings are timed by
  std::optional<SunDay> sunDay;        // the target's local day
  std::optional<MoonState> moonState;  // at the target
  std::optional<MoonMonth> month;      // when the request asks for one
  bool screenshotWritten = false;
};

// Runs the real components on the engine (a fresh one, whose back end's clock says
// request.at; request.dataDir and request.web are what it was opened with): looks up the
// typed place and the zone's offset when the request asks for them, loads the coefficient
// file(s) through the data server base URL into the cache of the data directory, recomputes,
// steps frames until the tweens have ended and reads the widgets.
SkyReportData runSkyReport(Engine& engine, const SkyRequest& request);

std::string skyReportJson(const SkyReportData& report);
// The offsets a recomputation showed its moments with, as the report and a session's dump give
// them: "target", "sun_before", "sun_after", "moon_before", "moon_after", "next_full", "next_new".
JsonValue shownOffsetsJson(const ShownOffsets& offsets);
std::string skyReportText(const SkyReportData& report);

}  // namespace nocturo
