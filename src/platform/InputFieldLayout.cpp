#include "platform/InputFieldLayout.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Backend.hpp"
#include "platform/TextEdit.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiLayout.hpp"

namespace nocturo {
namespace {

constexpr float kMargin = 0.5f;       // of the font size, between the field's edge and its text
constexpr float kNoticeScale = 0.6f;  // the notice's font size against the text's

// How far the pen has moved after a run of text. A renderer lets trailing spaces take no room
// in a label, but a caret after a typed space must move: a mark after the run keeps them.
float advance(std::string_view utf8, int fontSize, const TextMetrics& metrics) {
  if (utf8.empty()) return 0;
  std::string marked(utf8);
  marked += '|';
  return metrics.measure(marked, fontSize).width - metrics.measure("|", fontSize).width;
}

float right(const ScreenRect& r) { return r.x + r.width; }

// The start of the text on screen: keeps the caret in view, takes no more scroll than the
// text needs, and shows the text from its start while the field is not being edited.
float scrolledStart(const InputField& field, const ScreenRect& area, float caretX, float caretWidth,
                    float textWidth) {
  if (!field.focused) return area.x;
  float scroll = field.look.fontSize > 0 ? field.look.textArea.x - field.look.textX : 0;
  if (caretX - scroll > area.width - caretWidth) scroll = caretX - area.width + caretWidth;
  if (caretX - scroll < 0) scroll = caretX;
  scroll = std::min(scroll, std::max(0.0f, textWidth + caretWidth - area.width));
  return area.x - std::max(0.0f, scroll);
}

}  // namespace

void layoutInputField(InputField& field, const ScreenRect& bounds, int fontSize, bool caretOn,
                      const TextMetrics& metrics) {
  InputFieldLook look;
  look.fontSize = fontSize;
  look.noticeFontSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * kNoticeScale));
  const float margin = std::round(static_cast<float>(fontSize) * kMargin);
  float end = right(bounds) - margin;
  if (!field.text.empty()) {
    // A square at the right end, the field's height on a side: a finger's room.
    const float side = std::min(bounds.height, bounds.width / 3);
    look.clear = {right(bounds) - side, bounds.y, side, bounds.height};
    end = look.clear.x;
  }
  if (!field.notice.empty()) {
    const float width = std::ceil(metrics.measure(field.notice, look.noticeFontSize).width);
    look.notice = {end - width, bounds.y, width, bounds.height};
    end = look.notice.x - margin;
  }
  look.textArea = {bounds.x + margin, bounds.y, std::max(0.0f, end - bounds.x - margin), bounds.height};

  const float caretWidth = std::max(2.0f, std::round(static_cast<float>(fontSize) / 16));
  const float caretX = advance(std::string_view(field.text).substr(0, field.caret), fontSize, metrics);
  const float textWidth = advance(field.text, fontSize, metrics);
  look.textX = scrolledStart(field, look.textArea, caretX, caretWidth, textWidth);

  const float lineHeight = std::min(bounds.height, metrics.measure("|", fontSize).height);
  const float lineY = bounds.y + std::round((bounds.height - lineHeight) / 2);
  if (field.focused && caretOn)
    look.caret = intersect({std::round(look.textX + caretX), lineY, caretWidth, lineHeight}, look.textArea);
  if (field.focused && hasSelection(field)) {
    const size_t from = std::min(field.caret, field.selectionAnchor);
    const float x0 = field.caret == from ? caretX : advance(std::string_view(field.text).substr(0, from), fontSize, metrics);
    const size_t to = std::max(field.caret, field.selectionAnchor);
    const float x1 = field.caret == to ? caretX : advance(std::string_view(field.text).substr(0, to), fontSize, metrics);
    look.selection = intersect({look.textX + x0, lineY, x1 - x0, lineHeight}, look.textArea);
  }
  field.look = look;
}

size_t caretAtX(const InputField& field, float x, const TextMetrics& metrics) {
  const float wanted = x - field.look.textX;
  size_t best = 0;
  float bestDistance = std::abs(wanted);
  for (size_t at = nextBoundary(field.text, 0); at > best; best = at, at = nextBoundary(field.text, at)) {
    const float distance = std::abs(advance(std::string_view(field.text).substr(0, at), field.look.fontSize, metrics) - wanted);
    if (distance >= bestDistance) return best;
    bestDistance = distance;
  }
  return best;
}

}  // namespace nocturo
