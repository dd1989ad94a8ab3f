#pragma once
#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "core/DateTime.hpp"

namespace nocturo {

class DateViewer;
class SceneObject;

// The trigger zone across a picker's wheel: the item passing through it is highlighted and
// its moment becomes the viewer's at once.
class Picker : public Component {
 public:
  DateViewer* _dateViewer = nullptr;  // set when the picker is made
  Color onColor;                      // scene-configured
  Color offColor;                     // scene-configured

  void onTriggerEnter2D(SceneObject& other) override;
  void onTriggerExit2D(SceneObject& other) override;
  void update() override;

 private:
  bool stillInScene(const SceneObject* object) const;

  SceneObject* inside_ = nullptr;  // the item that entered last and has not left
  DateTime sent_;                  // the moment last handed to the viewer for it
};

}  // namespace nocturo
