#include "platform/window/GlWindow.hpp"

#include <SDL.h>

#include "core/Log.hpp"
#include "platform/gl/GlApi.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <link.h>

extern "C" void* __tls_get_addr(void*);
// LeakSanitizer scans each thread's dynamic TLS at exit through the thread's vector of TLS
// blocks. The GL driver arrives by dlopen with TLS of its own, and a thread that never asks
// for dynamic TLS afterwards keeps a vector from before it, which the scan then reads past
// (a crash of the scan, not a leak). Asking once for every module's block brings it up to date.
static void refreshThreadTls() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_tls_modid != 0) {
          struct { unsigned long module, offset; } index{info->dlpi_tls_modid, 0};
          (void)__tls_get_addr(&index);
        }
        return 0;
      },
      nullptr);
}
#else
static void refreshThreadTls() {}
#endif

#include "platform/SanitizerSuppressions.hpp"

namespace nocturo {
namespace {

// The GL driver is loaded with the first window and kept for the life of the process: a
// software driver takes tens of milliseconds to load (LLVM), which a later window (a test,
// the benchmark) need not pay again.
void pinGlDriver() {
  static const bool pinned = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)pinned;
}

// SDL counts its users; each window holds one reference to the video subsystem.
Result<bool> initVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Touches reach us as touches; SDL must not fake mouse clicks from them (or touches from
  // mouse clicks), or a tap would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The input method draws its own composition and candidates; the app only sees the
  // committed text.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Error{std::string("cannot start SDL video: ") + SDL_GetError()};
  return true;
}

void requestContext(bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, es ? 0 : SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
}

void setSwapInterval(bool vsync) {
  if (!vsync) {
    SDL_GL_SetSwapInterval(0);
    return;
  }
  // Adaptive sync first (a late frame tears instead of waiting a whole refresh), then plain.
  if (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0)
    Log::line(std::string("vsync unavailable: ") + SDL_GetError());
}

}  // namespace

Result<std::unique_ptr<GlWindow>> GlWindow::open(const WindowOptions& options) {
  if (auto ok = initVideo(); !ok) return Error{ok.error()};
  pinGlDriver();
  std::unique_ptr<GlWindow> w(new GlWindow());
  requestContext(options.openGlEs);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  // From here on the destructor hands the video subsystem back.
  if (!w->window_) return Error{std::string("cannot open a window: ") + SDL_GetError()};
  w->context_ = SDL_GL_CreateContext(w->window_);
  const char* wanted = options.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
  if (!w->context_) return Error{std::string("cannot make an ") + wanted + " context: " + SDL_GetError()};
  SDL_GL_MakeCurrent(w->window_, w->context_);
  refreshThreadTls();
  const int least = options.openGlEs ? 30 : 33;
  if (epoxy_is_desktop_gl() == options.openGlEs || epoxy_gl_version() < least)
    return Error{std::string(wanted) + " is needed, the driver gives " + std::to_string(epoxy_gl_version())};
  setSwapInterval(options.vsync);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  w->renderer_ = std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
  return w;
}

GlWindow::~GlWindow() {
  if (lastFrameFence_) glDeleteSync(static_cast<GLsync>(lastFrameFence_));
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int GlWindow::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GlWindow::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

int GlWindow::windowWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int GlWindow::windowHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

unsigned GlWindow::windowId() const { return SDL_GetWindowID(window_); }

void GlWindow::swap() {
  constexpr Uint32 kRefreshMilliseconds = 16;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) {
    SDL_Delay(kRefreshMilliseconds);
    return;
  }
  SDL_GL_SwapWindow(window_);
  // The previous frame, not this one: the CPU may build the next frame while the GPU draws
  // this one, but never gets further ahead than that.
  if (lastFrameFence_) {
    constexpr GLuint64 kOneSecond = 1'000'000'000;
    auto fence = static_cast<GLsync>(lastFrameFence_);
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond);
    glDeleteSync(fence);
  }
  lastFrameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

double GlWindow::refreshSeconds() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return 1.0 / mode.refresh_rate;
  return 1.0 / 60.0;
}

}  // namespace nocturo
