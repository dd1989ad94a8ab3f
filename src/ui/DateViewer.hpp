#pragma once
#include <string>

#include "platform/Component.hpp"
#include "core/DateTime.hpp"

namespace nocturo {

class Main;
class SceneObject;
class TextLabel;

// Shows the chosen moment in the place's local time (a date label and an hour label), opens
// day and hour pickers, and hands the picked moment to the controller when a picker closes.
class DateViewer : public Component {
 public:
  DateTime time;                           // UTC; the moment a new picker's wheel starts from
  SceneObject* scripts_obj = nullptr;      // scene-configured: the object that carries Main
  TextLabel* viewer_date_text = nullptr;   // child "DateViewer"
  TextLabel* viewer_hour_text = nullptr;   // child "HourViewer"
  SceneObject* date_obj_sc = nullptr;      // the wheel ("View") of the picker opened last
  SceneObject* date_obj_picker = nullptr;  // the zone ("Picker") of the picker opened last
  DateTime target_time;                    // UTC; what goTime hands to the controller
  std::string pickerTemplate;              // scene-configured stored template of the picker
  int dateType = 0;                        // 0 days, 1 hours

  void start() override;

  void setTime(const DateTime& _time);
  void goTime();
  void pickDay();
  void pickHour();
  void initDatePicker(int _dateType);
  void setCurrentTime();
  SceneObject* InstantiatePicker(const std::string& templateName, SceneObject* parent);

 private:
  void writeLabels(const DateTime& utc);
  Main* main() const;
};

}  // namespace nocturo
