#include "platform/window/WindowBackend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gl/GlRenderer.hpp"
#include "platform/window/SdlEventPump.hpp"

namespace nocturo {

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
      capture_(options.dataDirectory),
      paced_(options.vsync) {}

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

double WindowBackend::secondsSince(uint64_t counter) {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float WindowBackend::frameSeconds() { return frameLength_.next(secondsSince(0)); }

// X11 and Wayland block on the display connection; for any other driver (the offscreen one)
// SDL's own wait polls every millisecond, so the wait polls every 10 ms itself instead.
bool WindowBackend::waitForEvents(double maxSeconds) {
  const uint64_t start = SDL_GetPerformanceCounter();
  // Whole milliseconds, rounded up, so that a wait never ends just before what it waits for.
  const int ms = static_cast<int>(std::ceil(std::clamp(maxSeconds, 0.0, 3600.0) * 1000.0));
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool blocks = driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
  bool event = false;
  if (blocks || ms == 0) {
    event = SDL_WaitEventTimeout(nullptr, ms) == 1;
  } else {
    constexpr int kPollMs = 10;
    for (int left = ms; !event;) {
      SDL_PumpEvents();
      event = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
      if (event || left <= 0) break;
      SDL_Delay(static_cast<Uint32>(std::min(left, kPollMs)));
      left = ms - static_cast<int>(secondsSince(start) * 1000.0);
    }
  }
  frameLength_.addIdle(secondsSince(start));
  return event;
}

void WindowBackend::draw(const DrawList& frame) {
  int w = window_->drawableWidth(), h = window_->drawableHeight();
  // The size is read anew for each frame, so capture and renderer agree even after the window has
  // been resized.
  capture_.setFramebufferSize(w, h);
  renderer_->draw(frame, w, h);
}

void WindowBackend::present() {
  window_->swap();
  if (paced_) {
    // A swap that returns at once (vsync not honoured) would let frames run as fast as the
    // driver draws them; the rest of the display's period is waited out instead.
    const double left = window_->refreshSeconds() - (lastPresent_ == 0 ? 1 : secondsSince(lastPresent_));
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }
  lastPresent_ = SDL_GetPerformanceCounter();
}

const TextMetrics& WindowBackend::textMetrics() const { return *metrics_; }

}  // namespace nocturo
