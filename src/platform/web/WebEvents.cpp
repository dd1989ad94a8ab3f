#include "platform/web/WebEvents.hpp"

#include <emscripten/html5.h>

#include "platform/web/events/DomKeys.hpp"

namespace nocturo {
namespace {

WebEvents& self(void* userData) { return *static_cast<WebEvents*>(userData); }

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* userData) {
  BrowserMouse m;
  m.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? BrowserMouse::Kind::Down
           : type == EMSCRIPTEN_EVENT_MOUSEUP ? BrowserMouse::Kind::Up
                                              : BrowserMouse::Kind::Move;
  m.button = e->button;
  m.x = static_cast<double>(e->targetX);
  m.y = static_cast<double>(e->targetY);
  self(userData).push(m);
  return EM_TRUE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void* userData) {
  self(userData).push(BrowserWheel{e->deltaY, static_cast<BrowserWheel::Mode>(e->deltaMode <= 2 ? e->deltaMode : 0)});
  return EM_TRUE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* userData) {
  BrowserTouch t;
  t.kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? BrowserTouch::Kind::Start
           : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? BrowserTouch::Kind::Move
           : type == EMSCRIPTEN_EVENT_TOUCHEND  ? BrowserTouch::Kind::End
                                                : BrowserTouch::Kind::Cancel;
  for (int i = 0; i < e->numTouches && i < 32; ++i) {
    const EmscriptenTouchPoint& p = e->touches[i];
    if (p.isChanged)
      t.changed.push_back({static_cast<int64_t>(p.identifier), static_cast<double>(p.targetX), static_cast<double>(p.targetY)});
  }
  self(userData).push(std::move(t));
  return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* userData) {
  BrowserKey k;
  k.down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  k.repeat = e->repeat;
  k.key = e->key;
  k.code = e->code;
  k.ctrl = e->ctrlKey;
  k.meta = e->metaKey;
  k.alt = e->altKey;
  const bool taken = keyTakenFromBrowser(k.key, k.code, k.ctrl, k.meta);
  self(userData).push(std::move(k));
  return taken;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* userData) {
  self(userData).markChanged();
  return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* userData) {
  self(userData).setHidden(e->hidden);
  self(userData).markChanged();
  return EM_FALSE;
}

}  // namespace

WebEvents::WebEvents(const std::string& canvasSelector) : canvas_(canvasSelector) { listen(true); }

WebEvents::~WebEvents() { listen(false); }

// With on false, the same calls with no listener take every one of them off again.
void WebEvents::listen(bool on) {
  const char* canvas = canvas_.c_str();
  void* data = on ? this : nullptr;
  emscripten_set_mousedown_callback(canvas, data, EM_TRUE, on ? onMouse : nullptr);
  emscripten_set_mouseup_callback(canvas, data, EM_TRUE, on ? onMouse : nullptr);
  emscripten_set_mousemove_callback(canvas, data, EM_TRUE, on ? onMouse : nullptr);
  emscripten_set_wheel_callback(canvas, data, EM_TRUE, on ? onWheel : nullptr);
  emscripten_set_touchstart_callback(canvas, data, EM_TRUE, on ? onTouch : nullptr);
  emscripten_set_touchmove_callback(canvas, data, EM_TRUE, on ? onTouch : nullptr);
  emscripten_set_touchend_callback(canvas, data, EM_TRUE, on ? onTouch : nullptr);
  emscripten_set_touchcancel_callback(canvas, data, EM_TRUE, on ? onTouch : nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, on ? onKey : nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, on ? onKey : nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_FALSE, on ? onResize : nullptr);
  emscripten_set_visibilitychange_callback(data, EM_FALSE, on ? onVisibility : nullptr);
}

void WebEvents::setHidden(bool hidden) {
  hidden_ = hidden;
  if (hidden && whenHidden_) whenHidden_();
}

std::vector<BrowserEvent> WebEvents::take() {
  std::vector<BrowserEvent> events;
  events.swap(queue_);
  changed_ = false;
  return events;
}

}  // namespace nocturo
