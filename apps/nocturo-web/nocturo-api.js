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
  // The place tables (some 9 MB) come after the first frame, so that the sky shows first; the
  // place service waits for them and the service worker keeps them for offline use.
  const kPlaceFiles = ['gazetteer.table', 'folding.table', 'zone1970.tab', 'zone.tab'];
  async function loadPlaceTables() {
    FS.mkdirTree('/places');
    for (const name of kPlaceFiles) {
      try {
        const response = await fetch('places/' + name);
        if (!response.ok) throw new Error('HTTP ' + response.status);
        const bytes = new Uint8Array(await response.arrayBuffer());
        // Whole or not at all: the reader may look at any moment.
        FS.writeFile('/places/' + name + '.part', bytes);
        FS.rename('/places/' + name + '.part', '/places/' + name);
      } catch (e) {
        console.warn('places/' + name + ': ' + e.message + '; searching for places is off until the page is loaded again');
      }
    }
  }
  function waitForFirstFrame() {
    if (api.frames() > 0) {
      started();
      loadPlaceTables();
    } else {
      requestAnimationFrame(waitForFirstFrame);
    }
  }
  if (typeof requestAnimationFrame === 'function') requestAnimationFrame(waitForFirstFrame);
})();
