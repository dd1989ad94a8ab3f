#pragma once
#include <string>
#include <vector>

#include "app/SceneComposition.hpp"
#include "platform/Scene.hpp"
#include "platform/UiControls.hpp"
#include "ui/_CityName.hpp"
#include "ui/_LocationUI_Main.hpp"

namespace nocturo::testing {

// The city list the lookups find beside them on "Scripts", without a page around it: the GPS
// entry, the list container and the app's two entry templates. Read back entry by entry.
class CityListProbe {
 public:
  struct Entry {
    float lat, lon;
    std::string address;  // "-" for the "No City Found" placeholder
  };

  // Before the first frame, so that the place services find the list at their start.
  void compose(Scene& scene, SceneObject& scripts) {
    scene_ = &scene;
    registerTemplates(scene, SceneConfig{});
    scene.create("CityList").setTag("CityNameList");
    gps_ = &scene.create("GpsCity");
    gps_->addComponent<_CityName>();
    scene.create("Text", gps_).addComponent<TextLabel>();
    list = &scripts.addComponent<_LocationUI_Main>();
    list->GPS_city = gps_;
  }

  // The entries of the container as they stand after the frame's removals.
  std::vector<Entry> entries() const {
    std::vector<Entry> out;
    if (!list || !list->cityNameList) return out;
    for (const SceneObject* e : list->cityNameList->children()) {
      if (scene_->isDoomed(*e)) continue;
      const auto* city = e->getComponent<_CityName>();
      if (!city) {
        EXPECT_EQ(label(*e), "No City Found");
        out.push_back({0, 0, "-"});
        continue;
      }
      EXPECT_EQ(label(*e), city->city_address) << "an entry shows what its pick stores";
      out.push_back({city->city_lat, city->city_lon, city->city_address});
    }
    return out;
  }
  std::vector<std::string> addresses() const {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(e.address);
    return out;
  }
  std::string gpsEntry() const { return label(*gps_); }
  void setGpsEntry(const std::string& text) { gps_->findChild("Text")->getComponent<TextLabel>()->text = text; }

  _LocationUI_Main* list = nullptr;

 private:
  static std::string label(const SceneObject& entry) {
    const SceneObject* text = entry.findChild("Text");
    const auto* l = text ? text->getComponent<TextLabel>() : nullptr;
    return l ? l->text : "(no label)";
  }
  Scene* scene_ = nullptr;
  SceneObject* gps_ = nullptr;
};

}  // namespace nocturo::testing
