#pragma once
// Scripted sessions on the app's own scene, as the session tests of this folder play them: the
// shipped coefficient files, no key, no network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScriptedSession.hpp"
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

inline nlohmann::json lastDump(const std::vector<std::string>& lines) {
  return lines.empty() ? nlohmann::json{} : nlohmann::json::parse(lines.back());
}

}  // namespace nocturo::testing
