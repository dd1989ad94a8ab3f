#include "platform/web/WebBackend.hpp"

#include <emscripten/emscripten.h>

#include "platform/Input.hpp"
#include "platform/gl/GlRenderer.hpp"
#include "platform/web/WebCanvas.hpp"
#include "platform/web/WebEvents.hpp"

namespace nocturo {

Result<std::unique_ptr<WebBackend>> makeWebBackend(const WebBackendOptions& options) {
  auto canvas = WebCanvas::open(options.canvasSelector);
  if (!canvas) return Error{canvas.error()};
  return std::make_unique<WebBackend>(std::move(*canvas), options);
}

WebBackend::WebBackend(std::unique_ptr<WebCanvas> canvas, const WebBackendOptions& options)
    : canvas_(std::move(canvas)),
      events_(std::make_unique<WebEvents>(canvas_->selector())),
      renderer_(std::make_unique<GlRenderer>(options.fileRoot)),
      metrics_(std::make_unique<FontTextMetrics>(renderer_->textFont())),
      capture_(options.dataDirectory) {
  browser_.setCanvas(canvas_->geometry());
}

WebBackend::~WebBackend() {
  metrics_.reset();
  renderer_.reset();
  events_.reset();
}

double WebBackend::secondsNow() { return emscripten_get_now() / 1000.0; }

bool WebBackend::pumpEvents(Input& input) {
  canvas_->fit();
  browser_.setCanvas(canvas_->geometry());
  for (const BrowserEvent& e : events_->take()) browser_.apply(e, input);
  input.setScreenSize(canvas_->geometry().pixelWidth, canvas_->geometry().pixelHeight);
  return true;  // a page is closed by the browser, never from inside
}

float WebBackend::frameSeconds() { return frameLength_.next(secondsNow()); }

void WebBackend::draw(const DrawList& frame) {
  if (canvas_->lost()) return;
  const CanvasGeometry& g = canvas_->geometry();
  capture_.setFramebufferSize(g.pixelWidth, g.pixelHeight);
  renderer_->draw(frame, g.pixelWidth, g.pixelHeight);
}

const TextMetrics& WebBackend::textMetrics() const { return *metrics_; }
bool WebBackend::inputWaiting() const { return events_->waiting(); }
void WebBackend::whenHidden(std::function<void()> call) { events_->whenHidden(std::move(call)); }
void WebBackend::addText(const std::string& utf8) { events_->push(BrowserText{utf8}); }
const std::string& WebBackend::rendererName() const { return canvas_->rendererName(); }

}  // namespace nocturo
