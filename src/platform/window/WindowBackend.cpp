/*
 * Joins the window, event pump, renderer, text metrics and capture behind one back-end interface,
 * mostly by passing calls on. open() makes the window first, since the renderer needs its GL
 * context, and the metrics borrow the renderer's font. In a frame, draw() fills the back buffer,
 * any capture reads it, and present() swaps it.
 */
#include "platform/window/WindowBackend.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/window/GlRenderer.hpp"
#include "platform/window/SdlEventPump.hpp"

namespace nocturo {
namespace {

constexpr float kFirstFrame = 1.0f / 60.0f;
// A frame longer than this (a dragged window, a stop in a debugger) counts as this long, so
// tweens and timers do not jump.
constexpr float kLongestFrame = 0.1f;

}  // namespace

Result<std::unique_ptr<WindowBackend>> WindowBackend::open(const WindowOptions& options, Sensors& sensors) {
  auto window = GlWindow::open(options);
  if (!window) return Error{window.error()};
  // The constructor is private, so std::make_unique cannot reach it.
  return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(*window), options, sensors));
}

WindowBackend::WindowBackend(std::unique_ptr<GlWindow> window, const WindowOptions& options, Sensors& sensors)
    : window_(std::move(window)),
      events_(std::make_unique<SdlEventPump>(*window_)),
      renderer_(std::make_unique<GlRenderer>()),
      metrics_(std::make_unique<FontTextMetrics>(renderer_->textFont())),
      sensors_(sensors),
      capture_(options.dataDirectory) {}

WindowBackend::~WindowBackend() {
  // Users go before what they use: the metrics before the renderer whose font they were given, and
  // the renderer while the window's context still exists.
  metrics_.reset();
  renderer_.reset();
  events_.reset();
}

bool WindowBackend::pumpEvents(Input& input) {
  share_.reap();
  return events_->pump(input);
}

float WindowBackend::frameSeconds() {
  uint64_t now = SDL_GetPerformanceCounter();
  // Zero means no earlier frame to measure from. After that, counter ticks over ticks per second
  // give seconds; a pause of 0.25 s is returned as 0.1.
  float seconds = lastFrame_ == 0 ? kFirstFrame
                                  : static_cast<float>(now - lastFrame_) / static_cast<float>(SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  return std::clamp(seconds, 0.0f, kLongestFrame);
}

void WindowBackend::draw(const DrawList& frame) {
  int w = window_->drawableWidth(), h = window_->drawableHeight();
  // The size is read anew for each frame, so capture and renderer agree even after the window has
  // been resized.
  capture_.setFramebufferSize(w, h);
  renderer_->draw(frame, w, h);
}

void WindowBackend::present() { window_->swap(); }

const TextMetrics& WindowBackend::textMetrics() const { return *metrics_; }

}  // namespace nocturo
