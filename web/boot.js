// Starts Nocturo's WebAssembly build in the page: checks for WebGL 2, shows the download's
// progress, hands the optional config.json to the app as its installation settings, loads
// nocturo.js (emscripten's loader, which fetches nocturo.wasm and nocturo.data), and registers
// the service worker that keeps the app working offline.
'use strict';
(function () {
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');

  function problem(title, text) {
    document.getElementById('problem-title').textContent = title;
    document.getElementById('problem-text').textContent = text;
    document.getElementById('problem').hidden = false;
    status.hidden = true;
  }

  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  // Bytes of the two big downloads; emscripten reports the data package's, we count the wasm's.
  const progress = { wasm: [0, 0], data: [0, 0] };
  let started = false;
  function showProgress() {
    if (started) return;
    const loaded = progress.wasm[0] + progress.data[0];
    const total = progress.wasm[1] + progress.data[1];
    const mb = (n) => (n / 1048576).toFixed(1);
    // A share only once both sizes are known: the wasm's comes with its response's headers.
    status.textContent = progress.wasm[1] > 0 && progress.data[1] > 0
      ? `Loading Nocturo… ${Math.min(100, Math.floor((100 * loaded) / total))} % (${mb(loaded)} of ${mb(total)} MB)`
      : `Loading Nocturo… ${mb(loaded)} MB`;
  }

  // The installation settings file of the desktop, `key = value` lines, from config.json's
  // object: the app reads its web-API key and hosts where it always does.
  const SETTINGS = ['base_url', 'maps_host', 'api_key', 'gps', 'store_url', 'rise_set'];
  function settingsText(config) {
    const lines = [];
    for (const key of SETTINGS) {
      const value = config[key];
      if (value === undefined || value === null) continue;
      const text = String(value);
      if (/[\r\n]/.test(text)) {
        console.warn(`config.json: ${key} holds a line break and is left out`);
        continue;
      }
      lines.push(`${key} = ${text}`);
    }
    for (const key of Object.keys(config)) if (!SETTINGS.includes(key)) console.warn(`config.json: unknown key ${key}`);
    return lines.join('\n') + '\n';
  }

  async function loadConfig() {
    try {
      const response = await fetch('config.json', { cache: 'no-cache' });
      if (!response.ok) return null;
      const config = await response.json();
      if (config && typeof config === 'object' && !Array.isArray(config)) return config;
      console.warn('config.json: not an object, ignored');
    } catch (e) {
      console.warn(`config.json: ${e.message}, ignored`);
    }
    return null;
  }

  function writeSettings(config) {
    /* global FS */
    if (typeof FS === 'undefined') return console.warn('config.json: no file system to put it in');
    const home = (typeof ENV !== 'undefined' && ENV.HOME) || '/home/web_user';
    FS.mkdirTree(`${home}/.config/nocturo`);
    FS.writeFile(`${home}/.config/nocturo/config`, settingsText(config));
  }

  // The wasm through a counting stream, still compiled while it downloads.
  async function fetchWasm(url) {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    progress.wasm[1] = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body) return response;
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) return controller.close();
        progress.wasm[0] += value.byteLength;
        showProgress();
        controller.enqueue(value);
      },
    });
    return new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
  }

  async function instantiate(url, imports) {
    const response = await fetchWasm(url);
    if (WebAssembly.instantiateStreaming) {
      try {
        return await WebAssembly.instantiateStreaming(response.clone(), imports);
      } catch (e) {
        console.warn(`streaming compilation failed (${e.message}), compiling the whole file`);
      }
    }
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
  }

  function whenStarted() {
    const app = window.nocturo;
    const ready = app && app.ready ? Promise.resolve(app.ready) : Promise.resolve();
    ready.then(() => { status.hidden = true; }, (e) => problem('Nocturo could not start', String(e)));
  }

  async function start() {
    if (!hasWebGL2()) {
      problem('This browser cannot draw Nocturo',
        'Nocturo draws the sky with WebGL 2, which this browser does not offer or has switched off. ' +
        'A current Chrome, Edge, Firefox or Safari (15 or later) has it; check that hardware acceleration is on.');
      return;
    }
    const config = await loadConfig();
    window.Module = {
      canvas,
      nocturoConfig: config,
      preRun: [() => { if (config) writeSettings(config); }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      setStatus(text) {
        const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
        if (m) {
          progress.data = [Number(m[1]), Number(m[2])];
          showProgress();
        } else if (!text || /^Running/.test(text)) {
          started = true;
          status.textContent = 'Starting…';
        }
      },
      instantiateWasm(imports, receive) {
        instantiate(this.locateFile ? this.locateFile('nocturo.wasm', '') : 'nocturo.wasm', imports)
          .then((r) => receive(r.instance, r.module))
          .catch((e) => problem('Nocturo could not be loaded', `nocturo.wasm: ${e.message}`));
        return {};
      },
      onRuntimeInitialized: () => setTimeout(whenStarted, 0),
      onAbort: (what) => problem('Nocturo stopped', String(what || 'The app stopped after an error.')),
      // The app's Exit: a tab the page did not open cannot be closed by it, so the page says so
      // and a tap anywhere starts the app again.
      nocturoEnded() {
        try { window.close(); } catch (e) { /* not a window the page opened */ }
        problem('Nocturo is closed', 'Tap to open it again.');
        document.getElementById('problem').addEventListener('click', () => location.reload(), { once: true });
      },
    };
    const script = document.createElement('script');
    script.src = 'nocturo.js';
    script.onerror = () => problem('Nocturo could not be loaded', 'nocturo.js did not arrive; check the connection and reload.');
    document.body.appendChild(script);
  }

  // Tells the worker of each data file the page fetched, so that what came before the worker
  // took control (the first visit's coefficient file) is kept for offline use too; files that
  // came through the worker are already kept, and it skips them.
  const fetched = [];
  function handOver() {
    const worker = navigator.serviceWorker.controller;
    if (worker && fetched.length) worker.postMessage({ fetched: fetched.splice(0) });
  }
  function watchFetches() {
    if (typeof PerformanceObserver === 'undefined') return;
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) if (/\/(datafile|places)\//.test(new URL(e.name).pathname)) fetched.push(e.name);
      handOver();
    }).observe({ type: 'resource', buffered: true });
  }

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.addEventListener('controllerchange', handOver);
    watchFetches();
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`service worker: ${e.message}`));
    });
  }
  start();
})();
