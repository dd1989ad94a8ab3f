#pragma once
// Scripted sessions on the app's own scene, as the session tests of this folder play them: the
// shipped coefficient files, no key, no network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drivers/ScriptedSession.hpp"
#include "drivers/SkyReport.hpp"
#include "core/Format.hpp"
#include "platform/OpenEngine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"

namespace nocturo::testing {

inline SessionOptions shippedDataSession(const std::string& dataDir) {
  SessionOptions o;
  o.dataDir = dataDir;
  o.baseUrl = "file://" + shippedDataDir() + "/";
  o.startUpWallSeconds = 30;
  return o;
}

// Plays the script's lines and returns what the session printed (one line a "dump").
inline std::vector<std::string> playScript(ScriptedSession& session, const std::string& script) {
  auto steps = parseScript(script);
  EXPECT_TRUE(steps) << steps.error();
  std::vector<std::string> lines;
  if (!steps) return lines;
  auto played = session.play(*steps, [&](const std::string& line) { lines.push_back(line); });
  EXPECT_TRUE(played) << played.error();
  return lines;
}

// The sky report's run of the same components for a place, moment and offset: what the
// screen must show there and then.
inline SkyReportData shippedSky(float lat, float lon, const DateTime& at, float zisaSec) {
  TempDir dir;
  SkyRequest r;
  r.lat = lat;
  r.lon = lon;
  r.at = at;
  r.zisaSec = zisaSec;
  r.dataDir = dir.path();
  r.baseUrl = "file://" + shippedDataDir() + "/";
  HeadlessBackend backend(at);
  auto engine = openEngine(backend, r.dataDir);
  return runSkyReport(*engine, r);
}

// The date viewer in local time and both rise/set bars of a dump's labels, as that sky reads.
inline void expectViewerAndBars(const nlohmann::json& labels, const SkyReportData& sky, const DateTime& at,
                                float zisaSec) {
  const DateTime local = at.addSeconds(zisaSec);
  EXPECT_EQ(labels["Canvas/CommonBar/DateViewer/DateViewer"], formatDateTime(local, "yyyy/M/dd"));
  EXPECT_EQ(labels["Canvas/CommonBar/DateViewer/HourViewer"], formatDateTime(local, "HH:mm"));
  struct Bar {
    const char* name;
    const BodyReport& body;
  };
  for (const Bar& bar : {Bar{"SunBar", sky.sun}, Bar{"MoonBar", sky.moon}}) {
    SCOPED_TRACE(bar.name);
    const std::string path = std::string("Canvas/PhasePage/") + bar.name + "/";
    EXPECT_EQ(labels[path + "StartText"], bar.body.startText);
    EXPECT_EQ(labels[path + "EndText"], bar.body.endText);
    EXPECT_EQ(labels[path + "StartDate"], bar.body.startDateText);
    EXPECT_EQ(labels[path + "EndDate"], bar.body.endDateText);
  }
}

inline nlohmann::json lastDump(const std::vector<std::string>& lines) {
  return lines.empty() ? nlohmann::json{} : nlohmann::json::parse(lines.back());
}

}  // namespace nocturo::testing
