#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>

#include "platform/Sketch.hpp"
#include "platform/canvas/recording/CanvasRecorder.hpp"

// Where the page has no canvas to draw on (node running the tests, a worker without
// OffscreenCanvas) the picture stays transparent. ImageData is straight RGBA, as Image is.
EM_JS(void, nocturo_canvas_replay, (const char* script, int width, int height, uint8_t* rgba), {
  var canvas = null;
  if (typeof OffscreenCanvas !== 'undefined') {
    canvas = new OffscreenCanvas(width, height);
  } else if (typeof document !== 'undefined') {
    canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
  }
  var context = canvas && canvas.getContext('2d', {willReadFrequently : true});
  if (!context) return;
  JSON.parse(UTF8ToString(script)).forEach(function(step) {
    if (Array.isArray(step)) context[step[0]].apply(context, step.slice(1));
    else Object.assign(context, step);
  });
  HEAPU8.set(context.getImageData(0, 0, width, height).data, rgba);
});

namespace nocturo {

Image drawSketch(int width, int height, const std::function<void(Sketch&)>& draw) {
  CanvasRecorder recorder;
  draw(recorder);
  Image out;
  out.width = std::max(width, 1);
  out.height = std::max(height, 1);
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  nocturo_canvas_replay(recorder.script().c_str(), out.width, out.height, out.rgba.data());
  return out;
}

}  // namespace nocturo
