#include "platform/web/WebCanvas.hpp"

#include <emscripten/html5.h>

#include "core/Log.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/web/events/CanvasGeometry.hpp"

namespace nocturo {

Result<std::unique_ptr<WebCanvas>> WebCanvas::open(const std::string& selector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  // Captures read the frame back before the browser shows it, in the same animation frame.
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
  if (context <= 0) return Error{"this browser has no WebGL2 for the canvas " + selector};
  if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    emscripten_webgl_destroy_context(context);
    return Error{"cannot use the WebGL2 context of " + selector};
  }
  std::unique_ptr<WebCanvas> canvas(new WebCanvas());
  canvas->selector_ = selector;
  canvas->context_ = static_cast<int>(context);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  canvas->renderer_ = std::string(renderer ? renderer : "?") + ", " + (version ? version : "?");
  emscripten_set_webglcontextlost_callback(
      selector.c_str(), canvas.get(), EM_TRUE, [](int, const void*, void* self) -> EM_BOOL {
        static_cast<WebCanvas*>(self)->lost_ = true;
        Log::line("the browser took the WebGL2 context away: reload the page to draw again");
        return EM_TRUE;
      });
  canvas->fit();
  return canvas;
}

WebCanvas::~WebCanvas() {
  emscripten_set_webglcontextlost_callback(selector_.c_str(), nullptr, EM_TRUE, nullptr);
  emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

bool WebCanvas::fit() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  const CanvasGeometry wanted = fitCanvas(cssWidth, cssHeight, emscripten_get_device_pixel_ratio());
  const bool changed = wanted.pixelWidth != geometry_.pixelWidth || wanted.pixelHeight != geometry_.pixelHeight ||
                       wanted.cssWidth != geometry_.cssWidth || wanted.cssHeight != geometry_.cssHeight;
  if (wanted.pixelWidth != geometry_.pixelWidth || wanted.pixelHeight != geometry_.pixelHeight)
    emscripten_set_canvas_element_size(selector_.c_str(), wanted.pixelWidth, wanted.pixelHeight);
  geometry_ = wanted;
  return changed;
}

}  // namespace nocturo
