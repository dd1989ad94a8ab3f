#pragma once
#include <memory>
#include <string>

#include "core/Result.hpp"
#include "platform/web/events/BrowserEvents.hpp"

namespace nocturo {

// The page's canvas with a WebGL2 context made current: no alpha (the page behind never
// shows through what blending leaves), a depth buffer, no multisampling, as the window's
// context. Its drawing buffer follows the canvas's CSS size × devicePixelRatio (fit()).
class WebCanvas {
 public:
  // selector: the canvas's CSS selector ("#canvas"). An error where the browser has no WebGL2.
  static Result<std::unique_ptr<WebCanvas>> open(const std::string& selector);
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Sizes the drawing buffer to the layout; true when it changed.
  bool fit();
  const CanvasGeometry& geometry() const { return geometry_; }
  const std::string& selector() const { return selector_; }
  const std::string& rendererName() const { return renderer_; }
  // The browser took the context away (a phone reclaiming the GPU); nothing draws until the
  // page is loaded again.
  bool lost() const { return lost_; }

 private:
  WebCanvas() = default;
  std::string selector_;
  std::string renderer_;
  int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  CanvasGeometry geometry_;
  bool lost_ = false;
};

}  // namespace nocturo
