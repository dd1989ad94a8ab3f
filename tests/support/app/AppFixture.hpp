#pragma once
#include <functional>
#include <string>

#include "app/AppScene.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

namespace nocturo::testing {

// The app's whole scene on the headless engine, with the shipped coefficient files as its
// data server and the stored settings in a file of the test's data directory, so that a
// second run sees what the first stored.
class AppFixture : public EngineFixture {
 protected:
  static DateTime defaultNow() { return DateTime::utc(2025, 10, 7, 1); }

  // A new run: a fresh engine on the same store, the clock at `now`, the scene composed (with
  // the test's changes to the configuration), its first frame, then frames until the start
  // has settled.
  void run(DateTime now = defaultNow(), const std::function<void(SceneConfig&)>& tweak = {});
  // The same without stepping any frame.
  void compose(DateTime now = defaultNow(), const std::function<void(SceneConfig&)>& tweak = {});
  // Frames until no frame task and no tween is running (or ten seconds of wall time have
  // passed).
  void settle();
  // The first object whose path ("Canvas/LocationPage/FavCity") is or ends with `path`.
  SceneObject& object(const std::string& path);
  SceneObject* findObject(const std::string& path);
  std::string text(const std::string& path);
  // A finger's tap at the centre of a control as the last frame drew it (two frames: down,
  // then up), hit-tested by the UI system like any other.
  void click(const std::string& path);
  void click(SceneObject& control);
  // Frames worth `seconds` of engine time, 1/60 s each.
  void wait(double seconds);

  // The debug log of the runs, kept from the test's output.
  LogCapture log;
  WebOptions web;  // of the runs' engines
  AppScene app;
  SceneConfig config;
};

}  // namespace nocturo::testing
