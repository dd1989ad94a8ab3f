#pragma once
#include <optional>
#include <string>

#include "platform/DateTime.hpp"
#include "platform/WebClient.hpp"

namespace nocturo {

class Engine;

struct SkyRequest {
  float lat = 35.681297f;
  float lon = 139.76625f;
  DateTime at;
  float zisaSec = 0;
  std::string dataDir;
  std::string baseUrl;
  WebOptions web;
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
  bool ready = false;
  std::optional<std::string> toast;  // the toast text while it is shown
  int twilightStep = 0;
  float phaseRate = 0;
  std::string nextFullText, nextNewText;
  BodyReport sun, moon;
  bool screenshotWritten = false;
};

// Runs the real components on the engine (a fresh one, whose back end's clock says
// request.at; request.dataDir and request.web are what it was opened with): loads the
// coefficient file(s) through the data server base URL into the cache of the data directory,
// recomputes, steps frames until the tweens have ended and reads the widgets.
SkyReportData runSkyReport(Engine& engine, const SkyRequest& request);

std::string skyReportJson(const SkyReportData& report);
std::string skyReportText(const SkyReportData& report);

}  // namespace nocturo
