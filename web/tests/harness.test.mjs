// The browser session against a stand-in of the WebAssembly build (tests/fixture/nocturo.js)
// in the real page shell and service worker: it proves the harness and the shell, the offline
// reload included, on a machine with Chromium but before any wasm build exists.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { assemble } from '../assemble.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const EMPTY_WASM = Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);

async function fakeBuild({ wholeDump = false } = {}) {
  const root = await mkdtemp(path.join(tmpdir(), 'nocturo-web-'));
  const script = await readFile(path.join(here, 'fixture/nocturo.js'), 'utf8');
  await writeFile(path.join(root, 'nocturo.js'), script.replace('WHOLE_DUMP = false', `WHOLE_DUMP = ${wholeDump}`));
  await writeFile(path.join(root, 'nocturo.wasm'), EMPTY_WASM);
  await writeFile(path.join(root, 'nocturo.data'), Buffer.alloc(400 * 1024, 7));
  return root;
}

test('the shell gets both cache versions, and they follow the built files', async () => {
  const root = await fakeBuild();
  try {
    const first = await assemble(root);
    assert.match(first.build, /^[0-9a-f]{16}$/);
    const sw = await readFile(path.join(root, 'sw.js'), 'utf8');
    assert.ok(sw.includes(`'${first.build}'`) && sw.includes(`'${first.data}'`));
    assert.doesNotMatch(sw, /@(BUILD|DATA)_VERSION@/);
    for (const f of ['index.html', 'boot.js', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png']) {
      assert.ok(existsSync(path.join(root, f)), f);
    }
    assert.ok((await readdir(path.join(root, 'datafile'))).some((f) => /^loc_\d{4}\.csv$/.test(f)));
    const png = await readFile(path.join(root, 'icon-512.png'));
    assert.equal(png.readUInt32BE(16), 512, 'icon-512.png is 512 pixels wide');
    await writeFile(path.join(root, 'nocturo.wasm'), Buffer.concat([EMPTY_WASM, Buffer.from([0])]));
    const second = await assemble(root);
    assert.notEqual(second.build, first.build, 'a new wasm is a new build version');
    assert.equal(second.data, first.data, 'the data cache outlives a new build of the code');
    await writeFile(path.join(root, 'datafile', 'loc_2099.csv'), 'x');
    assert.notEqual((await assemble(root)).data, first.data, 'new data is a new data version');
  } finally {
    await rm(root, { recursive: true, force: true });
  }
});

test('the browser session passes against the stand-in build', { skip: !existsSync(chromium) && 'no Chromium' }, async () => {
  const { runSession } = await import('./session.mjs');
  const root = await fakeBuild();
  const shots = path.join(root, 'shots');
  const config = path.join(root, 'config.in.json');
  await writeFile(config, JSON.stringify({ api_key: 'k-123', store_url: 'https://example.invalid/app' }));
  try {
    await assemble(root, { configFile: config });
    let settings;
    const afterOpen = async (page) => { settings = await page.evaluate(() => window.nocturo.config()); };
    const seen = await runSession({ root, shots, startTimeout: 30000, log: () => {}, afterOpen });
    assert.equal(settings, 'api_key = k-123\nstore_url = https://example.invalid/app\n', 'config.json as settings');
    assert.equal(seen.city, 'Tokyo /Japan');
    assert.equal(seen.gps, 'Paris /France');
    assert.ok(Math.abs(seen.needle - 270) < 3, `needle at ${seen.needle}`);
    const taken = await readdir(shots);
    for (const step of ['open', 'search', 'map', 'compass', 'phase', 'reload', 'gps', 'offline', 'landscape-map', 'landscape-phase', 'share', 'exit']) {
      assert.ok(taken.includes(`${step}.png`), `${step}.png`);
    }
  } finally {
    await rm(root, { recursive: true, force: true });
  }
});

test('the session reads a dump given as a scripted session\'s whole line', { skip: !existsSync(chromium) && 'no Chromium' }, async () => {
  const { runSession } = await import('./session.mjs');
  const root = await fakeBuild({ wholeDump: true });
  try {
    await assemble(root);
    const seen = await runSession({ root, shots: path.join(root, 'shots'), startTimeout: 30000, log: () => {} });
    assert.equal(seen.city, 'Tokyo /Japan');
  } finally {
    await rm(root, { recursive: true, force: true });
  }
});

test('a browser without WebGL 2 is told so, and the app is not loaded', { skip: !existsSync(chromium) && 'no Chromium' }, async () => {
  const { launch } = await import('./session.mjs');
  const { serve } = await import('../server.mjs');
  const root = await fakeBuild();
  await assemble(root);
  const server = await serve({ root, port: 0 });
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const asked = [];
    page.on('request', (r) => asked.push(new URL(r.url()).pathname));
    await page.evaluateOnNewDocument(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
    await page.waitForSelector('#problem:not([hidden])', { timeout: 10000 });
    assert.match(await page.$eval('#problem', (e) => e.textContent), /WebGL 2/);
    assert.ok(!asked.includes('/nocturo.js'), 'nocturo.js was fetched');
  } finally {
    await browser.close();
    server.close();
    await rm(root, { recursive: true, force: true });
  }
});

test('a new build replaces the shell cache on the next visit and keeps the data cache', { skip: !existsSync(chromium) && 'no Chromium' }, async () => {
  const { launch } = await import('./session.mjs');
  const { serve } = await import('../server.mjs');
  const { appendFile } = await import('node:fs/promises');
  const root = await fakeBuild();
  const first = await assemble(root);
  const server = await serve({ root, port: 0 });
  const browser = await launch();
  const cachesNow = (page) => page.evaluate(async () => (await caches.keys()).sort());
  const settle = async (page, want) => {
    for (let i = 0; i < 100; i++) {
      const names = await cachesNow(page);
      if (JSON.stringify(names) === JSON.stringify(want)) return names;
      await new Promise((r) => setTimeout(r, 100));
    }
    return cachesNow(page);
  };
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
    await page.waitForFunction(() => navigator.serviceWorker.controller && window.nocturo, { timeout: 10000 });
    const old = [`nocturo-data-${first.data}`, `nocturo-shell-${first.build}`];
    assert.deepEqual(await settle(page, old), old);
    await appendFile(path.join(root, 'nocturo.js'), '\nwindow.fakeBuild = 2;\n');
    const second = await assemble(root);
    await page.reload({ waitUntil: 'load' });
    const renewed = [`nocturo-data-${first.data}`, `nocturo-shell-${second.build}`];
    assert.deepEqual(await settle(page, renewed), renewed, 'the old shell cache is deleted, the data cache kept');
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.nocturo, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.fakeBuild), 2, 'the next visit runs the new build');
  } finally {
    await browser.close();
    server.close();
    await rm(root, { recursive: true, force: true });
  }
});
