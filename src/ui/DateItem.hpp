#pragma once
#include <string>

#include "platform/Component.hpp"
#include "core/DateTime.hpp"

namespace nocturo {

class TextLabel;

// One item of a date wheel: the moment it stands for and the label that shows it.
class DateItem : public Component {
 public:
  DateTime date;  // UTC
  TextLabel* txt = nullptr;

  void setNewDate(const DateTime& _time, const std::string& _text);
};

}  // namespace nocturo
