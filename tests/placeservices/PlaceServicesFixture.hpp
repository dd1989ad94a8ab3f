#pragma once
#include <string>
#include <vector>

#include "placeservices/CityListProbe.hpp"
#include "placeservices/_APIkey.hpp"
#include "placeservices/_getUsrLocation.hpp"
#include "platform/UiControls.hpp"
#include "support/EngineFixture.hpp"
#include "ui/UI_script.hpp"

namespace nocturo::testing {

// The "Scripts" object with UI_script and its toast, the key holder and _getUsrLocation for a
// maps host; the city list beside them, read back entry by entry.
class PlaceServicesFixture : public EngineFixture {
 protected:
  using Entry = CityListProbe::Entry;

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
    cityList.compose(scene(), scripts);
    frames(1);
  }

  // Runs a lookup to its end, a millisecond of wall time between frames.
  bool run(FrameTask task, double wallSeconds = 10) {
    TaskHandle handle = usr->startTask(std::move(task));
    return framesUntilWall([&] { return handle.done(); }, wallSeconds);
  }
  bool toastShown() const { return toastObject->activeSelf(); }
  std::vector<Entry> entries() const { return cityList.entries(); }
  std::vector<std::string> addresses() const { return cityList.addresses(); }
  // An entry that a lookup's emptying of the list takes away, at the end of this frame.
  void keep(float lat, float lon, const std::string& address) { cityList.list->addCityName(lat, lon, address); }

  SceneObject* toastObject = nullptr;
  UI_script* ui = nullptr;
  _getUsrLocation* usr = nullptr;
  CityListProbe cityList;
};

}  // namespace nocturo::testing
