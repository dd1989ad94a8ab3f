#include "platform/window/SdlEventPump.hpp"

#include <SDL.h>

#include "platform/Input.hpp"
#include "platform/window/GlWindow.hpp"
#include "platform/window/KeyNames.hpp"
#include "platform/gl/Utf8.hpp"

namespace nocturo {
namespace {

// SDL numbers left 1, middle 2 and right 3, so middle and right trade places here; its first extra
// button, 4, becomes 3.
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
  // The divisor is at least 1, so a window reporting zero size can't cause a division by zero. A
  // 1600-pixel drawable on an 800-point window gives 2.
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
  // Follows the loop because a resize event handled there may have measured again.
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
      pointers_.mouseMoved(fromWindowPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), input);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      Vector2 p = fromWindowPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      pointers_.mouseButton(engineButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, p, input);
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
  const auto finger = static_cast<int64_t>(e.tfinger.fingerId);
  if (e.type == SDL_FINGERDOWN) pointers_.fingerDown(finger, p, input);
  else if (e.type == SDL_FINGERMOTION) pointers_.fingerMoved(finger, p, input);
  else pointers_.fingerUp(finger, p, false, input);
}

}  // namespace nocturo
