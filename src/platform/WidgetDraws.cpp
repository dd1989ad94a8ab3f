#include "platform/WidgetDraws.hpp"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.hpp"
#include "platform/UiControls.hpp"
#include "platform/UiLayout.hpp"

namespace nocturo {
namespace {

constexpr float kPlaceholderAlpha = 0.6f;  // a hint reads as a hint, still 4.5:1 on a dark field
constexpr float kMinimumThumb = 4;        // indicator widths: a thumb never shrinks to a dot
const char* const kClearMark = "\xC3\x97";  // ×

bool empty(const ScreenRect& r) { return !(r.width > 0 && r.height > 0); }

UiDraw quad(const UiDraw& base, const ScreenRect& rect, Color color) {
  UiDraw d = base;
  d.kind = UiDraw::Kind::Quad;
  d.rect = rect;
  d.color = color;
  d.rotationDegrees = 0;
  return d;
}

UiDraw text(const UiDraw& base, const ScreenRect& rect, const std::string& utf8, int fontSize, Color color,
            TextAlign align) {
  UiDraw d = base;
  d.kind = UiDraw::Kind::Text;
  d.rect = rect;
  d.text = utf8;
  d.fontSize = fontSize;
  d.color = color;
  d.align = align;
  d.rotationDegrees = 0;
  return d;
}

// The thumb's start and length along a track: the content's share in view, at the share of
// the scrolling done.
std::pair<float, float> thumb(float track, float view, float content, float scrolled, float minimum) {
  const float length = std::min(track, std::max(minimum, track * view / content));
  const float fraction = std::clamp(scrolled / (content - view), 0.0f, 1.0f);
  return {fraction * (track - length), length};
}

}  // namespace

void addInputFieldDraws(std::vector<UiDraw>& out, const UiDraw& base, const TextLabel& label, const InputField& field) {
  const InputFieldLook& look = field.look;
  const ScreenRect clip = intersect(base.clip, look.textArea);
  if (!empty(look.selection)) out.push_back(quad(base, look.selection, field.selectionColor));
  if (!label.text.empty()) {
    Color color = label.color;
    if (field.text.empty()) color.a *= kPlaceholderAlpha;
    // As wide as the text and then some, so that the renderer never wraps it: the field is
    // one line, and what does not fit is clipped, not broken.
    const float width = look.textArea.width + static_cast<float>(label.text.size() * static_cast<size_t>(look.fontSize));
    UiDraw d = text(base, {look.textX, look.textArea.y, width, look.textArea.height}, label.text, look.fontSize, color,
                    TextAlign::MiddleLeft);
    d.clip = clip;
    out.push_back(std::move(d));
  }
  if (!empty(look.caret)) out.push_back(quad(base, look.caret, field.caretColor));
  if (!empty(look.notice))
    out.push_back(text(base, look.notice, field.notice, look.noticeFontSize, field.noticeColor, TextAlign::MiddleRight));
  if (!empty(look.clear)) out.push_back(text(base, look.clear, kClearMark, look.fontSize, label.color, TextAlign::MiddleCenter));
}

std::optional<UiDraw> scrollIndicator(const UiDraw& base, const ScrollRect& scroll, float pixelsPerUnit) {
  if (!(scroll.indicatorColor.a > 0) || !scroll.content) return std::nullopt;
  const auto* content = scroll.content->getComponent<RectTransform>();
  if (!content) return std::nullopt;
  const ScreenRect& v = base.rect;
  const ScreenRect& c = content->screenRect;
  const float width = std::max(1.0f, std::round(scroll.indicatorWidth * pixelsPerUnit));
  const float inset = std::round(width / 2);
  const bool sideways = scroll.horizontal && !scroll.vertical;
  const float view = sideways ? v.width : v.height, extent = sideways ? c.width : c.height;
  if (!(extent > view + 0.5f)) return std::nullopt;
  const float track = view - 2 * inset;
  if (!(track > 0)) return std::nullopt;
  // Content scrolls up (left) out of the view as the user moves down (right) through it.
  const float scrolled = sideways ? v.x - c.x : (c.y + c.height) - (v.y + v.height);
  const auto [start, length] = thumb(track, view, extent, scrolled, kMinimumThumb * width);
  const ScreenRect rect = sideways ? ScreenRect{v.x + inset + start, v.y + inset, length, width}
                                   : ScreenRect{v.x + v.width - inset - width, v.y + v.height - inset - start - length, width, length};
  UiDraw d = quad(base, rect, scroll.indicatorColor);
  return d;
}

}  // namespace nocturo
