/*
 * Stores the moment and writes its text, looking the label up on each call; without a label only
 * the date changes.
 */
#include "ui/DateItem.hpp"

#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {

void DateItem::setNewDate(const DateTime& _time, const std::string& _text) {
  date = _time;
  txt = gameObject().getComponent<TextLabel>();
  if (txt) txt->text = _text;
}

}  // namespace nocturo
