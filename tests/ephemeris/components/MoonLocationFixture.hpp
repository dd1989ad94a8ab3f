#pragma once
// A headless engine with the sky scene, the shipped files of 2025 to 2027 on a local HTTPS
// server, and helpers to load a year and recompute.
#include <gtest/gtest.h>

#include "app/Main.hpp"
#include "app/SkyScene.hpp"
#include "ephemeris/CoefficientFile.hpp"
#include "ephemeris/components/_getMoonLocation.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedData.hpp"
#include "support/TestHttpsServer.hpp"

namespace nocturo {

using testing::TestHttpsServer;

class GetMoonLocationTest : public testing::EngineFixture {
 protected:
  GetMoonLocationTest() {
    recreateEngine(TestHttpsServer::trustingOptions(5000));
    for (int year : {2025, 2026, 2027}) {
      auto text = Files::readText(testing::shippedFile(year));
      if (text) server.body("/datafile/loc_" + std::to_string(year) + ".csv", *text);
    }
    sky = composeSkyScene(engine(), server.baseUrl());
    frames(1);
  }
  bool load(const DateTime& t) {
    TaskHandle h = m().startTask(m().getFile(t));
    return framesUntilWall([&] { return h.done(); });
  }
  // Recomputes and waits for any year it had to load.
  void recompute(const DateTime& t, float lat, float lon) {
    m().lastCrossings.reset();
    sky.main->c_lat = lat;
    sky.main->c_lon = lon;
    sky.main->pointTimePosition(t);
    framesUntilWall([&] { return m().lastCrossings.has_value() || engine().tasks().running() == 0; });
  }
  _getMoonLocation& m() { return *sky.moonLocation; }
  std::string cachePath(int year) { return Files::join(dataDir_.path(), coefficientCacheName(year)); }

  // A new run: a new engine and scene over the same data directory and server.
  void newRun() {
    recreateEngine(TestHttpsServer::trustingOptions(5000));
    sky = composeSkyScene(engine(), server.baseUrl());
    frames(1);
  }

  TestHttpsServer server;
  SkyScene sky;
};


}  // namespace nocturo
