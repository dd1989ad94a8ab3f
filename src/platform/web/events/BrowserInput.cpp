#include "platform/web/events/BrowserInput.hpp"

#include <algorithm>

#include "platform/Input.hpp"
#include "platform/gl/Utf8.hpp"
#include "platform/web/events/DomKeys.hpp"

namespace nocturo {
namespace {

// MouseEvent.button counts primary, middle, secondary; the engine primary, secondary, middle.
int engineButton(int domButton) {
  switch (domButton) {
    case 1: return 2;
    case 2: return 1;
    default: return domButton;
  }
}

}  // namespace

Vector2 BrowserInput::toScreen(double cssX, double cssY) const {
  const double sx = canvas_.pixelWidth / std::max(canvas_.cssWidth, 1e-9);
  const double sy = canvas_.pixelHeight / std::max(canvas_.cssHeight, 1e-9);
  return {static_cast<float>(cssX * sx), static_cast<float>(canvas_.pixelHeight - 1 - cssY * sy)};
}

float BrowserInput::wheelLines(const BrowserWheel& wheel) {
  const double notch = wheel.mode == BrowserWheel::Mode::Pixel  ? kNotchPixels
                       : wheel.mode == BrowserWheel::Mode::Line ? kNotchLines
                                                                : kNotchPages;
  return static_cast<float>(-wheel.deltaY / notch);
}

void BrowserInput::apply(const BrowserEvent& event, Input& input) {
  std::visit([&](const auto& e) { take(e, input); }, event);
}

void BrowserInput::take(const BrowserMouse& e, Input& input) {
  const Vector2 p = toScreen(e.x, e.y);
  if (e.kind == BrowserMouse::Kind::Move) pointers_.mouseMoved(p, input);
  else pointers_.mouseButton(engineButton(e.button), e.kind == BrowserMouse::Kind::Down, p, input);
}

void BrowserInput::take(const BrowserTouch& e, Input& input) {
  for (const BrowserTouchPoint& t : e.changed) {
    const Vector2 p = toScreen(t.x, t.y);
    switch (e.kind) {
      case BrowserTouch::Kind::Start: pointers_.fingerDown(t.identifier, p, input); break;
      case BrowserTouch::Kind::Move: pointers_.fingerMoved(t.identifier, p, input); break;
      case BrowserTouch::Kind::End: pointers_.fingerUp(t.identifier, p, false, input); break;
      case BrowserTouch::Kind::Cancel: pointers_.fingerUp(t.identifier, p, true, input); break;
    }
  }
}

void BrowserInput::take(const BrowserWheel& e, Input& input) {
  if (const float lines = wheelLines(e); lines != 0) input.addMouseWheelEvent(lines);
}

void BrowserInput::take(const BrowserKey& e, Input& input) {
  const std::string name = engineKeyName(e.key, e.code);
  if (!name.empty()) input.addKeyEvent(name, e.down, e.repeat);
  if (!e.down) return;
  if (const std::string text = typedText(e.key, e.ctrl, e.meta); !text.empty()) input.addTextEvent(text);
}

void BrowserInput::take(const BrowserText& e, Input& input) {
  if (const std::string text = sanitizeUtf8(e.utf8); !text.empty()) input.addTextEvent(text);
}

}  // namespace nocturo
