/*
 * Records immediate-mode widgets as entries in the frame's draw list and answers clicks on the
 * spot from the pointer's state. A widget converts its rect with toScreen, which offsets it by the
 * innermost area on areas_, and then queues quads and text clipped to that area. Entries are
 * appended in call order, a background before its caption.
 */
#include "platform/Gui.hpp"

#include "platform/UiLayout.hpp"

namespace nocturo {
namespace {

constexpr Color kBox{0, 0, 0, 0.5f};
constexpr Color kButton{0.25f, 0.25f, 0.25f, 0.9f};
constexpr Color kButtonHover{0.35f, 0.35f, 0.35f, 0.9f};
constexpr Color kButtonHeld{0.15f, 0.15f, 0.15f, 0.9f};

}  // namespace

Gui::Gui(DrawList& list, const Pointer& pointer) : list_(list), pointer_(pointer) {
  const ScreenRect screen{0, 0, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight)};
  // The whole screen is the base area, so areas_.back() is valid in every method.
  areas_.push_back({0, 0, screen});
}

ScreenRect Gui::toScreen(GuiRect r) const {
  const Area& area = areas_.back();
  const float top = area.y + r.y;
  // Screen y runs up from the bottom and names the lower edge: on a screen 1920 high, a rect with
  // top 120 and height 50 gets y 1750.
  return {area.x + r.x, static_cast<float>(list_.screenHeight) - top - r.height, r.width, r.height};
}

void Gui::beginArea(GuiRect r) {
  const ScreenRect rect = toScreen(r);
  // Clips are intersected, so a nested area cannot draw outside its parent.
  areas_.push_back({areas_.back().x + r.x, areas_.back().y + r.y, intersect(areas_.back().clip, rect)});
}

void Gui::endArea() {
  if (areas_.size() > 1) areas_.pop_back();  // the screen itself stays
}

void Gui::quad(const ScreenRect& rect, Color color) {
  UiDraw d;
  d.rect = rect;
  d.clip = areas_.back().clip;
  d.color = color;
  d.objectPath = "GUI";
  list_.ui.push_back(std::move(d));
}

void Gui::text(const ScreenRect& rect, const std::string& text, TextAlign align) {
  if (text.empty()) return;
  UiDraw d;
  d.kind = UiDraw::Kind::Text;
  d.rect = rect;
  d.clip = areas_.back().clip;
  d.text = text;
  d.fontSize = kFontSize;
  d.align = align;
  d.objectPath = "GUI";
  list_.ui.push_back(std::move(d));
}

void Gui::box(GuiRect r, const std::string& caption) {
  const ScreenRect rect = toScreen(r);
  quad(rect, kBox);
  text(rect, caption, TextAlign::UpperCenter);
}

void Gui::label(GuiRect r, const std::string& caption) { text(toScreen(r), caption, TextAlign::UpperLeft); }

bool Gui::button(GuiRect r, const std::string& caption) {
  const ScreenRect rect = toScreen(r);
  const ScreenRect& clip = areas_.back().clip;
  // The part of a button cut off by its area does not react.
  auto over = [&](Vector2 p) { return rect.contains(p) && clip.contains(p); };
  const bool hover = over(pointer_.position);
  const bool pressedHere = over(pointer_.pressPosition);
  quad(rect, hover && pressedHere && pointer_.down ? kButtonHeld : hover ? kButtonHover : kButton);
  text(rect, caption, TextAlign::MiddleCenter);
  // The press must have begun on this button too, so dragging onto it and letting go is no click.
  return pointer_.released && !pointer_.canceled && hover && pressedHere;
}

}  // namespace nocturo
