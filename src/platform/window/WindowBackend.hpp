#pragma once
// The window back end: the app on a desktop, in an SDL2 window drawn with OpenGL 3.3 core.
//
// Implemented:
// - Window: resizable, high-DPI aware (screen coordinates are drawable pixels), vsync
//   (adaptive where the driver has it); also runs under SDL_VIDEODRIVER=offscreen (Mesa's
//   EGL, no display server), which is how the tests and the benchmark run it.
// - Events (SdlEventPump): mouse as mouse buttons and as the first touch, touch screens as
//   touches, keys by name (held keys repeat as the desktop repeats them), the wheel, committed
//   UTF-8 text, the window size as the screen
//   size; closing the window ends the app.
// - Drawing (GlRenderer, shared with the browser's back end in platform/gl): replays the draw list: texture commands, cameras (sky or solid
//   clear, viewport, up to four lights), built-in "sphere" and "quad" meshes with shaders
//   chosen by material name (MaterialLooks.hpp), the star field of the Bright Star
//   Catalogue, atmospheric scattering, and the 2D layer: colour, texture and icon quads,
//   rotated about their pivot and clipped, text in DejaVu Sans through stb_truetype.
// - Capture (FrameCapture, platform/gl): the drawn frame read back into a PNG.
// - Share (DesktopShare): xdg-email with subject, body and attachment, never waiting on it.
// - Clipboard (SdlClipboard): the desktop's clipboard text, for cut, copy and paste.
// - Clock: the system clock; frames last as long as they really took, capped at 0.1 s, plus
//   any time the loop spent waiting for events.
// - Redraw on change: the engine draws only when something changed or is due and waits in
//   SDL_WaitEventTimeout in between. Where vsync was asked for but is not honoured (Xvfb,
//   the offscreen driver, some compositors), present() holds frames to the display's rate.
// - Frames in flight: present() waits for the previous frame's fence, so the driver never
//   holds more than one frame of queued work (a software driver with no display to pace it
//   would otherwise queue frames, and their memory, without bound).
//
// - Sensors: whatever the app hands in (on Linux, the desktop's location service, or a
//   fixed position from --gps or the installation's "gps").
// - Scripted runs (nocturo --script, --frames, --screenshot; the app's window tests and the
//   benchmark): ScriptedBackend lays scripted input and a still clock over this back end,
//   which still draws, captures and pumps SDL's queue (events pushed there arrive as a
//   user's would).
//
// Limitations:
// - At most four lights per camera; shadows are not drawn.
// - Text is laid out left to right without shaping: scripts that need joining or reordering
//   (Arabic, Devanagari) show their letters unjoined; a code point DejaVu Sans lacks shows
//   its missing-glyph box.
// - The input method's composition in progress is not shown; text arrives when committed.
// - Sharing needs a mail program that xdg-email can reach; without one the hand-off fails
//   with a log line.
#include <memory>

#include "platform/Backend.hpp"
#include "core/Clock.hpp"
#include "core/Result.hpp"
#include "platform/FrameLength.hpp"
#include "platform/window/DesktopShare.hpp"
#include "platform/window/GlWindow.hpp"
#include "platform/window/SdlClipboard.hpp"
#include "platform/gl/FrameCapture.hpp"

namespace nocturo {

class GlRenderer;
class FontTextMetrics;
class SdlEventPump;

class WindowBackend final : public Backend {
 public:
  // Opens the window and its GL context; an error when there is no display, no driver or no
  // OpenGL 3.3. The sensors are the app's, and outlive the back end.
  static Result<std::unique_ptr<WindowBackend>> open(const WindowOptions& options, Sensors& sensors);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  bool pumpEvents(Input& input) override;
  Clock& clock() override { return clock_; }
  float frameSeconds() override;
  void draw(const DrawList& frame) override;
  void present() override;
  bool redrawsOnChange() const override { return true; }
  bool waitForEvents(double maxSeconds) override;
  const TextMetrics& textMetrics() const override;
  Sensors& sensors() override { return sensors_; }
  ScreenCapture& capture() override { return capture_; }
  ShareSheet& share() override { return share_; }
  Clipboard& clipboard() override { return clipboard_; }

  // The window's own: for tests, the benchmark and the app's start-up line.
  const std::string& rendererName() const { return window_->rendererName(); }
  int drawableWidth() const { return window_->drawableWidth(); }
  int drawableHeight() const { return window_->drawableHeight(); }
  SdlEventPump& events() { return *events_; }
  FrameCapture& windowCapture() { return capture_; }

 private:
  WindowBackend(std::unique_ptr<GlWindow> window, const WindowOptions& options, Sensors& sensors);
  static double secondsSince(uint64_t counter);

  // The window goes last: everything below holds GL objects of its context.
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<SdlEventPump> events_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<FontTextMetrics> metrics_;
  SystemClock clock_;
  Sensors& sensors_;
  FrameCapture capture_;
  DesktopShare share_;
  SdlClipboard clipboard_;
  FrameLength frameLength_;  // waitForEvents adds its waits as idle time
  bool paced_;         // vsync asked for: no faster than the display even where it is ignored
  uint64_t lastPresent_ = 0;
};

}  // namespace nocturo
