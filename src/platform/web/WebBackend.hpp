#pragma once
// The browser back end: the app in a phone's (or a desktop's) browser, compiled to
// WebAssembly by emscripten, on the page's canvas through html5.h and WebGL2. No SDL.
//
// Implemented:
// - Canvas (WebCanvas): a WebGL2 context on the canvas; its drawing buffer is the canvas's
//   CSS size × devicePixelRatio, fitted again when the window resizes or the page shows
//   again, so one buffer pixel is one screen pixel; that buffer is the engine's screen.
// - Events (WebEvents → BrowserInput): touches as touches 1, 2, …, the mouse as mouse
//   buttons and touch 0 while its primary button is held, the wheel in lines, keys by name,
//   typed and committed text; at exact buffer pixels, origin bottom-left.
// - Drawing (GlRenderer, shared with the window): the same draw-list replay, shaders in
//   GLSL ES 3.00. The fonts, the Earth and moon maps and the star catalogue are read from
//   their installed paths under options.fileRoot in emscripten's file system, where the
//   page preloads them; a missing one is drawn without, as on a desktop.
// - Capture (FrameCapture, shared with the window): the frame read back into a PNG in
//   emscripten's file system, within the animation frame that drew it.
// - Clock: the system clock; frames last as FrameLength says (busy time capped at 0.1 s,
//   idle time in full).
// - Redraw on change: the page's animation frames call runWebFrames' loop, which runs an
//   engine frame only when input arrived, something moves, a timer or transfer is due, as
//   the window's event wait does (FrameWake); the browser shows the frame when the
//   animation frame returns.
// - Clipboard: the back end's own (Backend's), shared by the app's text fields.
//
// Limitations:
// - Sensors (WebSensors) and share (WebShare) are placeholders: no location, no compass,
//   nothing shared.
// - A phone's on-screen keyboard does not open for a canvas: a page that wants one keeps a
//   text field of its own and hands its committed text to addText() (and keeps that field's
//   key events from reaching the window, or they would type twice).
// - A lost WebGL context is not restored: the page is to be loaded again.
#include <functional>
#include <memory>
#include <string>

#include "core/Clock.hpp"
#include "core/Result.hpp"
#include "platform/Backend.hpp"
#include "platform/FrameLength.hpp"
#include "platform/gl/FrameCapture.hpp"
#include "platform/web/WebSensors.hpp"
#include "platform/web/WebShare.hpp"
#include "platform/web/events/BrowserInput.hpp"

namespace nocturo {

class FontTextMetrics;
class GlRenderer;
class WebCanvas;
class WebEvents;

struct WebBackendOptions {
  std::string canvasSelector = "#canvas";
  // Put before the renderer's file paths ("/usr/share/fonts/…"): where the page preloaded
  // them, "" when at their own paths.
  std::string fileRoot;
  // Where a capture with a relative file name lands (the app's data directory).
  std::string dataDirectory;
};

class WebBackend final : public Backend {
 public:
  WebBackend(std::unique_ptr<WebCanvas> canvas, const WebBackendOptions& options);
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  bool pumpEvents(Input& input) override;
  Clock& clock() override { return clock_; }
  float frameSeconds() override;
  void draw(const DrawList& frame) override;
  void present() override {}
  bool redrawsOnChange() const override { return true; }
  const TextMetrics& textMetrics() const override;
  WebSensors& sensors() override { return sensors_; }
  ScreenCapture& capture() override { return capture_; }
  WebShare& share() override { return share_; }

  // For the frame loop (runWebFrames): input or a resize is waiting for the next frame; what
  // to do the moment the page is hidden; the time the loop left the engine idle, which the
  // next frame lasts too.
  bool inputWaiting() const;
  void whenHidden(std::function<void()> call);
  void addIdle(double seconds) { frameLength_.addIdle(seconds); }
  // Text the page committed from a text field of its own (see Limitations).
  void addText(const std::string& utf8);
  const std::string& rendererName() const;
  static double secondsNow();

 private:
  // The canvas goes last: everything before it holds objects of its GL context.
  std::unique_ptr<WebCanvas> canvas_;
  std::unique_ptr<WebEvents> events_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<FontTextMetrics> metrics_;
  BrowserInput browser_;
  SystemClock clock_;
  FrameLength frameLength_;
  WebSensors sensors_;
  FrameCapture capture_;
  WebShare share_;
};

// Makes the back end on the page's canvas: what the app's browser entry calls first, before
// it makes the engine on it and hands both to runWebFrames (WebFrameLoop.hpp). An error when
// the canvas is missing or the browser has no WebGL2; the page is then to say so.
Result<std::unique_ptr<WebBackend>> makeWebBackend(const WebBackendOptions& options);

}  // namespace nocturo
