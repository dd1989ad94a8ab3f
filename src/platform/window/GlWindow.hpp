#pragma once
#include <memory>
#include <string>

#include "core/Result.hpp"

struct SDL_Window;

namespace nocturo {

struct WindowOptions {
  int width = 1280;  // window points; the drawable may be larger on a high-DPI screen
  int height = 720;
  std::string title = "Nocturo";
  bool vsync = true;
  bool resizable = true;
  // OpenGL ES 3.0 instead of OpenGL 3.3 core: the GL a phone's browser has (WebGL2), so the
  // renderer's ES path can be drawn and checked on a desktop.
  bool openGlEs = false;
  // Where a capture with a relative file name lands (the app's data directory).
  std::string dataDirectory;
};

// An SDL window with an OpenGL 3.3 core context (or OpenGL ES 3.0, WindowOptions::openGlEs)
// made current on the calling thread. Works on
// a desktop (X11, Wayland) and under SDL's "offscreen" driver, where Mesa gives an EGL context
// with no display server at all.
class GlWindow {
 public:
  static Result<std::unique_ptr<GlWindow>> open(const WindowOptions& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Size of the GL framebuffer in pixels, and of the window in the system's points; the two
  // differ by the display scale on high-DPI screens.
  int drawableWidth() const;
  int drawableHeight() const;
  int windowWidth() const;
  int windowHeight() const;
  unsigned windowId() const;
  const std::string& rendererName() const { return renderer_; }
  // Shows the drawn frame. A minimised window shows nothing and would not pace on the
  // display, so the call waits about one refresh instead of spinning. Then waits until the
  // GPU has finished the frame before, so at most one frame's work is ever queued.
  void swap();
  // One period of the display the window is on (1/60 s where the display does not say).
  double refreshSeconds() const;

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  void* lastFrameFence_ = nullptr;  // GLsync of the frame shown last
  std::string renderer_;
};

}  // namespace nocturo
