#include "platform/window/SdlEventPump.hpp"

#include <SDL.h>

#include "platform/Input.hpp"
#include "platform/window/GlWindow.hpp"
#include "platform/window/KeyNames.hpp"
#include "platform/gl/Utf8.hpp"

namespace nocturo {
namespace {

constexpr int kMouseTouch = 0;

int engineButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return sdlButton - 1;  // extra buttons keep SDL's order after the three
  }
}

}  // namespace

SdlEventPump::SdlEventPump(const GlWindow& window) : window_(window) {
  SDL_StartTextInput();
  measure();
}

void SdlEventPump::measure() {
  drawableWidth_ = std::max(1, window_.drawableWidth());
  drawableHeight_ = std::max(1, window_.drawableHeight());
  scaleX_ = static_cast<float>(drawableWidth_) / std::max(1, window_.windowWidth());
  scaleY_ = static_cast<float>(drawableHeight_) / std::max(1, window_.windowHeight());
}

Vector2 SdlEventPump::fromWindowPoints(float x, float y) const {
  // Pixel rows count from the top in SDL and from the bottom here; row 0 becomes row H − 1.
  return {x * scaleX_, static_cast<float>(drawableHeight_ - 1) - y * scaleY_};
}

Vector2 SdlEventPump::fromNormalized(float x, float y) const {
  return {x * static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_ - 1) - y * static_cast<float>(drawableHeight_)};
}

bool SdlEventPump::pump(Input& input) {
  measure();
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, input);
  input.setScreenSize(drawableWidth_, drawableHeight_);
  return !closed_;
}

void SdlEventPump::handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) measure();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      std::string name = keyName(e.key.keysym.sym);
      if (!name.empty()) input.addKeyEvent(name, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    }
    case SDL_TEXTINPUT: {
      std::string text = sanitizeUtf8(e.text.text);
      if (!text.empty()) input.addTextEvent(text);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Vector2 p = fromWindowPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input.addMousePositionEvent(p);
      if (mouseTouching_) input.addTouchEvent(kMouseTouch, TouchPhase::Moved, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vector2 p = fromWindowPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input.addMousePositionEvent(p);
      input.addMouseButtonEvent(engineButton(e.button.button), down);
      if (e.button.button == SDL_BUTTON_LEFT && down != mouseTouching_) {
        mouseTouching_ = down;
        input.addTouchEvent(kMouseTouch, down ? TouchPhase::Began : TouchPhase::Ended, p);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float lines = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) lines = -lines;
      if (lines != 0) input.addMouseWheelEvent(lines);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(e, input);
      break;
    default:
      break;
  }
}

void SdlEventPump::handleFinger(const SDL_Event& e, Input& input) {
  Vector2 p = fromNormalized(e.tfinger.x, e.tfinger.y);
  int64_t key = static_cast<int64_t>(e.tfinger.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    auto [it, fresh] = fingers_.try_emplace(key, nextFinger_);
    if (fresh) ++nextFinger_;
    input.addTouchEvent(it->second, TouchPhase::Began, p);
    return;
  }
  auto it = fingers_.find(key);
  if (it == fingers_.end()) return;  // a finger that went down before the window had focus
  if (e.type == SDL_FINGERMOTION) {
    input.addTouchEvent(it->second, TouchPhase::Moved, p);
    return;
  }
  input.addTouchEvent(it->second, TouchPhase::Ended, p);
  fingers_.erase(it);
  if (fingers_.empty()) nextFinger_ = 1;
}

}  // namespace nocturo
