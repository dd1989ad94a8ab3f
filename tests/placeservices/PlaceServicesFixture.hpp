#pragma once
#include <string>
#include <vector>

#include "placeservices/_APIkey.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "ui/UI_script.hpp"

namespace nocturo::testing {

// The "Scripts" object with UI_script and its toast, the key holder and _getUsrLocation for a
// maps host; the city list is a recorder.
class PlaceServicesFixture : public EngineFixture {
 protected:
  struct Entry {
    float lat, lon;
    std::string address;
  };

  void compose(const std::string& mapsHost, const std::string& key, WebOptions options = {}) {
    recreateEngine(std::move(options));
    toastObject = &scene().create("Toast");
    toastObject->setTag("toast");
    SceneObject& text = scene().create("ToastText", toastObject);
    text.setTag("toast_text");
    text.addComponent<TextLabel>();
    SceneObject& progress = scene().create("Progress", toastObject);
    progress.setTag("progress");
    progress.addComponent<TextLabel>();
    SceneObject& scripts = scene().create("Scripts");
    ui = &scripts.addComponent<UI_script>();
    scripts.addComponent<_APIkey>().key = key;
    usr = &scripts.addComponent<_getUsrLocation>(mapsHost);
    usr->cityList.SetGPSCity = [this] { ++gpsRefreshes; };
    usr->cityList.addCityName = [this](float lat, float lon, const std::string& a) { entries.push_back({lat, lon, a}); };
    usr->cityList.resetCityList = [this] { entries.clear(); ++resets; };
    frames(1);
  }

  // Runs a lookup to its end, a millisecond of wall time between frames.
  bool run(FrameTask task, double wallSeconds = 10) {
    TaskHandle handle = usr->startTask(std::move(task));
    return framesUntilWall([&] { return handle.done(); }, wallSeconds);
  }
  bool toastShown() const { return toastObject->activeSelf(); }
  std::vector<std::string> addresses() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.address);
    return out;
  }

  SceneObject* toastObject = nullptr;
  UI_script* ui = nullptr;
  _getUsrLocation* usr = nullptr;
  std::vector<Entry> entries;
  int gpsRefreshes = 0;
  int resets = 0;
};

}  // namespace nocturo::testing
