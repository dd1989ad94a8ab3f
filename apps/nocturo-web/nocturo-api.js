// window.nocturo: what the page and its tests read off the running app. Appended to
// emscripten's nocturo.js (--post-js), so it sees the module's own names.
(function () {
  'use strict';
  let started;
  const ready = new Promise((resolve, reject) => {
    started = resolve;
    const failed = Module.nocturoFailed;
    Module.nocturoFailed = (why) => {
      if (failed) failed(why);
      reject(new Error(why));
    };
  });
  const text = (pointer) => UTF8ToString(pointer);
  // The engine's screen is the canvas's drawing buffer with y up; the page thinks in CSS
  // pixels from the top-left corner.
  function cssPoint(at) {
    const canvas = Module.canvas || document.getElementById('canvas');
    const scaleX = canvas.width / Math.max(1, canvas.clientWidth);
    const scaleY = canvas.height / Math.max(1, canvas.clientHeight);
    return { x: at.x / scaleX, y: (canvas.height - at.y) / scaleY };
  }
  const api = {
    ready,
    frames: () => (runtimeInitialized ? Module._nocturo_frames() : 0),
    dump: () => JSON.parse(text(Module._nocturo_dump())),
    page: () => api.dump().page,
    where(name) {
      const at = JSON.parse(text(ccall('nocturo_where', 'number', ['string'], [name])));
      return at ? cssPoint(at) : null;
    },
    needle: () => Module._nocturo_needle(),
  };
  if (typeof window !== 'undefined') window.nocturo = api;
  Module.nocturo = api;
  function waitForFirstFrame() {
    if (api.frames() > 0) started();
    else requestAnimationFrame(waitForFirstFrame);
  }
  if (typeof requestAnimationFrame === 'function') requestAnimationFrame(waitForFirstFrame);
})();
