#pragma once
#include <optional>
#include <vector>

#include "platform/DrawList.hpp"

namespace nocturo {

class InputField;
class ScrollRect;
class TextLabel;

// The draws of a text field's label, from its laid-out look: the selection behind the text,
// the text (or the placeholder, dimmer) clipped to the text area and shifted as it scrolled,
// the caret, the notice and the clear control. `base` carries the element's rectangle,
// clip and path.
void addInputFieldDraws(std::vector<UiDraw>& out, const UiDraw& base, const TextLabel& label, const InputField& field);

// A scroll view's indicator over its content, when the content is larger than the view;
// `pixelsPerUnit` turns the indicator's width into pixels.
std::optional<UiDraw> scrollIndicator(const UiDraw& base, const ScrollRect& scroll, float pixelsPerUnit);

}  // namespace nocturo
