#include "ui/DateViewer.hpp"

#include "app/Main.hpp"
#include "settings/SettingsKeys.hpp"
#include "placeservices/PlaceTime.hpp"
#include "platform/Engine.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "platform/UiControls.hpp"
#include "ui/InfiniteScroll.hpp"
#include "ui/Picker.hpp"
#include "ui/RectPlacement.hpp"

namespace nocturo {
namespace {

TextLabel* childLabel(const SceneObject& object, const std::string& name) {
  SceneObject* child = object.findChild(name);
  return child ? child->getComponent<TextLabel>() : nullptr;
}

}  // namespace

void DateViewer::start() {
  time = engine().clock().utcNow();
  // A picker closed before anything set the viewer hands over the present, not the year 1.
  target_time = time;
  viewer_date_text = childLabel(gameObject(), "DateViewer");
  viewer_hour_text = childLabel(gameObject(), "HourViewer");
}

Main* DateViewer::main() const { return scripts_obj ? scripts_obj->getComponent<Main>() : nullptr; }

void DateViewer::writeLabels(const DateTime& utc) {
  const DateTime local = localTimeAt(engine().settings(), utc);
  if (viewer_date_text) viewer_date_text->text = formatDateTime(local, "yyyy/M/dd");
  if (viewer_hour_text) viewer_hour_text->text = formatDateTime(local, "HH:mm");
}

void DateViewer::setTime(const DateTime& _time) {
  Log::line("SetTime:" + formatIso8601(_time));
  time = _time;
  writeLabels(_time);
  target_time = _time;
}

void DateViewer::goTime() {
  if (Main* m = main()) m->pointTimePosition(target_time);
}

void DateViewer::pickDay() { initDatePicker(0); }
void DateViewer::pickHour() { initDatePicker(1); }

void DateViewer::initDatePicker(int _dateType) {
  dateType = _dateType;
  SceneObject* picker = InstantiatePicker(pickerTemplate, &gameObject());
  // Without a template the pointers to the previous wheel and zone stay as they were, but dateType
  // has already changed.
  if (!picker) return;
  date_obj_sc = picker->findChild("View");
  if (date_obj_sc)
    if (auto* wheel = date_obj_sc->getComponent<InfiniteScroll>()) wheel->initValue(time, _dateType);
  date_obj_picker = picker->findChild("Picker");
  if (date_obj_picker)
    if (auto* zone = date_obj_picker->getComponent<Picker>()) zone->_dateViewer = this;
}

SceneObject* DateViewer::InstantiatePicker(const std::string& templateName, SceneObject* parent) {
  SceneObject* instance = gameObject().scene().instantiate(templateName);
  if (!instance) {
    Log::line("no template " + templateName);
    return nullptr;
  }
  if (parent) {
    instance->setParent(parent, true);
    const Vector3 s = parent->localScale;
    instance->localScale = {3 * s.x, 3 * s.y, 3 * s.z};
  }
  // Sizes decide the place: a picker 200 wide under a parent 50 high goes to x -300, y -100.
  const float width = rectSize(*instance).x;
  const float parentHeight = parent ? rectSize(*parent).y : 0;
  instance->localPosition = {-1.5f * width, -2 * parentHeight, 0};
  return instance;
}

void DateViewer::setCurrentTime() {
  time = engine().clock().utcNow();
  writeLabels(time);
  target_time = time;
  // Unlike goTime, this sets the controller's target directly and calls TargetPosition; without a
  // controller the labels still show the present.
  if (Main* m = main()) {
    m->target_time = time;
    m->TargetPosition();
  }
}

}  // namespace nocturo
