// Drives Nocturo's browser build in headless Chromium as a person on a phone would:
// `node web/tests/session.mjs --root build/web --shots DIR`. It serves the build on a free port
// of 127.0.0.1, opens the page as a touch phone, and then, step by step: finds a city by the
// search field and taps it (real touch events), sees the map page, turns the compass needle
// with orientation readings, swipes to the phase page, shares a picture (downloaded, as a
// browser without a share sheet does), reloads and finds the place kept, fills the GPS entry
// from a granted position, stops the server and reloads, so the app must come from the service
// worker's caches, turns to landscape, and ends with the app's Exit. A screenshot of each step goes into DIR; a step
// that fails names itself, leaves failed-STEP.png and its dump, and the exit code is 1.
//
// It uses window.nocturo: ready, frames(), dump() ({object path: label text}, or a scripted
// session's whole dump with its `page` and `labels`, as an object or JSON text), page()
// ("location", "map", "phase", "info"; the dump's `page` when there is no page()), where(name) ({x, y} in CSS pixels from the canvas's
// top-left corner, of the named control's centre as last drawn, or null when it is not shown;
// a name is an object path or its end, as a scripted session's `tap` takes it) and needle()
// (the compass needle's turn in degrees, clockwise from north).
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from '../server.mjs';

export const PHONE = { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const LANDSCAPE = { ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: true };
// Paris: the GPS entry must name it.
const POSITION = { latitude: 48.8566, longitude: 2.3522, accuracy: 20 };

const CITY_LIST = 'Canvas/LocationPage/CityList/Content';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The bytes of NAME once the browser has finished downloading it into FOLDER.
async function downloaded(folder, name, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const bytes = await readFile(path.join(folder, name)).catch(() => null);
    if (bytes && bytes.length > 0) return bytes;
    if (Date.now() > end) throw new StepError(`${name} was not downloaded`);
    await sleep(200);
  }
}

export class StepError extends Error {}

// Polls FN (run in the page) until it returns a truthy value; fails with WHAT after TIMEOUT ms.
async function until(page, what, fn, arg, timeout = 30000) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await page.evaluate(fn, arg).catch((e) => ({ error: e.message }));
    if (last && !last.error) return last;
    if (Date.now() > end) throw new StepError(`${what} (last seen: ${JSON.stringify(last?.error ?? last)})`);
    await sleep(100);
  }
}

const dump = (page) => page.evaluate(() => window.nocturoTest.dump());

// Waits for the label KEY to match PATTERN (a regular expression's source); resolves to its text.
async function label(page, key, pattern, what, timeout) {
  return until(page, what, ([k, source]) => {
    const text = window.nocturoTest.labels()[k];
    return typeof text === 'string' && new RegExp(source).test(text) ? text : null;
  }, [key, pattern], timeout);
}

async function appReady(page, timeout) {
  await until(page, 'window.nocturo never appeared', () => !!(window.nocturo && window.nocturo.ready), null, timeout);
  await page.evaluate(() => window.nocturo.ready);
  for (const fn of ['dump', 'frames', 'where', 'needle']) {
    if (!(await page.evaluate((f) => typeof window.nocturo[f] === 'function', fn))) {
      throw new StepError(`window.nocturo.${fn} is missing`);
    }
  }
  const first = await page.evaluate(() => window.nocturo.frames());
  await until(page, 'no frame drawn after ready', (n) => window.nocturo.frames() > n, first);
}

// Put in the page before its scripts: keeps every text of the loading line, to check that the
// download's progress showed, and reads the app's dump in either of its forms: the labels'
// object alone, or a scripted session's whole dump (its `page` and `labels`), as an object or
// its JSON text.
function instrument() {
  const whole = () => {
    const d = window.nocturo.dump();
    return typeof d === 'string' ? JSON.parse(d) : d;
  };
  window.nocturoTest = {
    dump: whole,
    labels() {
      const d = whole();
      return d && typeof d.labels === 'object' && d.labels !== null ? d.labels : d;
    },
    page() {
      if (typeof window.nocturo.page === 'function') return window.nocturo.page();
      return whole().page;
    },
  };
  window.statusSeen = [];
  document.addEventListener('DOMContentLoaded', () => {
    const line = document.getElementById('status');
    if (!line) return;
    window.statusSeen.push(line.textContent);
    new MutationObserver(() => window.statusSeen.push(line.hidden ? '(hidden)' : line.textContent))
      .observe(line, { childList: true, characterData: true, subtree: true, attributes: true });
  });
}

async function progressShown(page) {
  const seen = await until(page, 'the loading line did not go away', () =>
    document.getElementById('status').hidden ? window.statusSeen : null);
  if (!seen.some((t) => /^Loading Nocturo… \d+ % \(/.test(t))) {
    throw new StepError(`the loading line never showed the progress: ${JSON.stringify(seen.slice(0, 5))}`);
  }
}

// A coefficient file the first visit fetched is in the service worker's data cache.
async function dataCached(page) {
  await until(page, 'no coefficient file was kept for offline use', async () => {
    for (const name of await caches.keys()) {
      if (!name.startsWith('nocturo-data-')) continue;
      const keys = await (await caches.open(name)).keys();
      const hit = keys.find((r) => /\/datafile\/loc_\d{4}\.csv$/.test(new URL(r.url).pathname));
      if (hit) return hit.url;
    }
    return null;
  });
}

// Page coordinates of a named control's centre; waits until it is shown.
// A control still sliding in with its page would take the touch somewhere else: its place is
// read until two readings 200 ms apart agree.
async function where(page, name) {
  const at = await until(page, `no shown control named ${name} stands still`, async (n) => {
    const first = window.nocturo.where(n);
    if (!first) return null;
    await new Promise((r) => setTimeout(r, 200));
    const second = window.nocturo.where(n);
    return second && Math.abs(second.x - first.x) < 0.5 && Math.abs(second.y - first.y) < 0.5 ? second : null;
  }, name);
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  return { x: box.left + at.x, y: box.top + at.y };
}

// Waits until the app has drawn N more frames, so each touch phase is seen in a frame of its
// own however slowly a software renderer draws; at most a second, as a still page may draw
// only when something changes.
async function frames(page, n) {
  const from = await page.evaluate(() => window.nocturo.frames());
  await page.waitForFunction((f, k) => window.nocturo.frames() >= f + k, { timeout: 1000, polling: 'raf' }, from, n)
    .catch(() => {});
}

// A finger held for two frames, as a scripted session's tap.
async function tap(page, name) {
  const { x, y } = await where(page, name);
  await page.touchscreen.touchStart(x, y);
  await frames(page, 2);
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}

async function swipe(page, fromX, toX, y) {
  await page.touchscreen.touchStart(fromX, y);
  await frames(page, 1);
  for (let i = 1; i <= 10; i++) {
    await page.touchscreen.touchMove(fromX + ((toX - fromX) * i) / 10, y);
    await frames(page, 1);
  }
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}

async function onPage(page, name, timeout) {
  await until(page, `the ${name} page is not shown`, (n) => window.nocturoTest.page() === n, name, timeout);
}

// The device lying flat and turned by ALPHA degrees (counter-clockwise, as the event's alpha),
// through the orientation sensors both deviceorientation events are made from.
async function orient(cdp, alpha) {
  const h = (alpha * Math.PI) / 360;
  const reading = { quaternion: { x: 0, y: 0, z: Math.sin(h), w: Math.cos(h) } };
  for (const type of ['absolute-orientation', 'relative-orientation']) {
    await cdp.send('Emulation.setSensorOverrideReadings', { type, reading });
  }
}

const turn = (a, b) => ((((b - a) % 360) + 540) % 360) - 180;

async function needleSettled(page, near) {
  return until(page, `the needle did not turn to ${near}°`, async (target) => {
    const n = window.nocturo.needle();
    const off = Math.abs(((((n - target) % 360) + 540) % 360) - 180);
    // What the page heard from its sensors goes with a miss, to tell a silent sensor from a wrong turn.
    if (off > 3) return { error: `needle at ${n}°, sensors ${JSON.stringify(Module.nocturoSensors ?? null)}` };
    await new Promise((r) => setTimeout(r, 300));
    return Math.abs(window.nocturo.needle() - n) < 0.5 ? { needle: n } : null;
  }, near);
}

// A new run opens on the location page with the place picked in the last run offered again as
// the first entry of the city list; a tap on it makes it current.
async function reopenWithTheLastPick(ctx, what) {
  const { page } = ctx;
  await page.reload({ waitUntil: 'load' });
  await appReady(page, ctx.startTimeout);
  await label(page, `${CITY_LIST}/cityname/Text`, '^Tokyo', `${what}: the city list does not offer it`);
  await tap(page, `${CITY_LIST}/cityname`);
  await onPage(page, 'map');
  await label(page, 'Canvas/PhasePage/PlaceName', '^Tokyo', what);
}

function steps(ctx) {
  const { page, cdp } = ctx;
  return [
    ['open', async () => {
      await page.goto(ctx.url, { waitUntil: 'load' });
      await appReady(page, ctx.startTimeout);
      await onPage(page, 'location');
      await progressShown(page);
      await dataCached(page);
      if (ctx.afterOpen) await ctx.afterOpen(page);
    }],
    ['search', async () => {
      await tap(page, 'SearchField');
      // The keys go where the app put the focus (its own text input, if it made one for a
      // phone's keyboard), else to the canvas, as after a click.
      await page.evaluate(() => {
        if (document.activeElement === document.body) document.getElementById('canvas').focus();
      });
      await page.keyboard.type('Tokyo', { delay: 30 });
      await tap(page, 'SearchButton');
      ctx.city = await until(page, 'the search listed no Tokyo', () => {
        const labels = window.nocturoTest.labels();
        const key = Object.keys(labels).find((k) => /\/CityList\/Content\/cityname(\[\d+\])?\/Text$/.test(k) &&
          labels[k].startsWith('Tokyo'));
        return key ? { name: key.split('/').slice(-2, -1)[0], text: labels[key] } : null;
      });
    }],
    ['map', async () => {
      await tap(page, ctx.city.name);
      await onPage(page, 'map');
      await label(page, 'Canvas/CommonBar/CityName', '^Tokyo', 'the common bar does not name Tokyo');
    }],
    ['compass', async () => {
      await tap(page, 'CompassButton');
      await orient(cdp, 0);
      const north = await needleSettled(page, 0);
      await orient(cdp, 90);  // alpha 90: the phone's top turned to the west, a heading of 270°
      const west = await needleSettled(page, 270);
      if (Math.abs(Math.abs(turn(north.needle, west.needle)) - 90) > 3) {
        throw new StepError(`the needle turned from ${north.needle}° to ${west.needle}°, not by 90°`);
      }
      ctx.needle = west.needle;
    }],
    ['phase', async () => {
      await swipe(page, PHONE.width * 0.85, PHONE.width * 0.15, PHONE.height * 0.5);
      await onPage(page, 'phase');
      await label(page, 'Canvas/PhasePage/MoonState', '\\S', 'the phase page shows no moon state');
    }],
    ['share', async () => {
      await tap(page, 'ShareButton');
      // Headless Chromium on Linux has no share sheet: the picture is downloaded and the text
      // copied, and the toast says so.
      const said = await until(page, 'the toast did not say what became of the share', () => {
        const text = window.nocturoTest.labels()['Indicators/Toast/ToastText'];
        return typeof text === 'string' && /^(Shared|Picture saved)/.test(text) ? text : null;
      });
      const saved = await downloaded(ctx.downloads, 'moon.png');
      if (saved.length < 8 || saved.readUInt32BE(0) !== 0x89504e47) throw new StepError('the downloaded moon.png is not a PNG');
      ctx.share = said;
    }],
    ['reload', async () => {
      await reopenWithTheLastPick(ctx, 'the picked place was not kept');
    }],
    ['gps', async () => {
      if ((await page.evaluate(() => window.nocturoTest.page())) !== 'location') {
        await tap(page, 'PlacesButton');
        await onPage(page, 'location');
      }
      await tap(page, 'GpsButton/Text');
      ctx.gps = await label(page, 'Canvas/LocationPage/GpsCity/Text', 'Paris',
        'the GPS entry does not name Paris');
    }],
    ['offline', async () => {
      await until(page, 'no service worker controls the page', () => !!navigator.serviceWorker?.controller);
      const closed = new Promise((r) => ctx.server.close(r));
      ctx.server.closeAllConnections();
      await closed;
      await reopenWithTheLastPick(ctx, 'offline, the picked place is gone');
      await label(page, 'Canvas/PhasePage/MoonState', '\\S', 'offline, the moon state is not computed');
    }],
    ['landscape-map', async () => {
      await page.setViewport(LANDSCAPE);
      // The canvas's buffer follows its CSS size × devicePixelRatio, and the app draws a frame in it.
      await until(page, 'the app did not fit the turned phone', async (w) => {
        const canvas = document.getElementById('canvas');
        if (canvas.width !== w * devicePixelRatio) return null;
        const n = window.nocturo.frames();
        await new Promise((r) => setTimeout(r, 300));
        return window.nocturo.frames() > n;
      }, LANDSCAPE.width);
      await onPage(page, 'map');
    }],
    ['landscape-phase', async () => {
      await swipe(page, LANDSCAPE.width * 0.85, LANDSCAPE.width * 0.15, LANDSCAPE.height * 0.5);
      await onPage(page, 'phase');
    }],
    ['exit', async () => {
      await tap(page, 'PlacesButton');
      await onPage(page, 'location');
      await tap(page, 'ExitButton');
      await until(page, 'the page does not say the app has ended', () => {
        const shown = !document.getElementById('problem').hidden;
        return shown && document.getElementById('problem-title').textContent === 'Nocturo is closed';
      });
    }],
  ];
}

export async function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--hide-scrollbars'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
}

// Runs every step; resolves to what was seen, rejects with the failing step named.
// AFTER_OPEN(page), when given, runs once the app has started, as a part of the open step.
export async function runSession({ root, shots, startTimeout = 120000, log = console.log, afterOpen }) {
  await mkdir(shots, { recursive: true });
  const server = await serve({ root, port: 0 });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  const problems = [];
  try {
    const context = await browser.createBrowserContext();
    // Granting some permissions refuses all others: the orientation events need the motion sensors'.
    await context.overridePermissions(url, ['geolocation', 'accelerometer', 'gyroscope', 'magnetometer',
      'clipboard-read', 'clipboard-sanitized-write']);
    const downloads = await mkdtemp(path.join(tmpdir(), 'nocturo-downloads-'));
    const browserCdp = await browser.target().createCDPSession();
    await browserCdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
    const page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    await page.evaluateOnNewDocument(instrument);
    await page.setViewport(PHONE);
    await page.setGeolocation(POSITION);
    const cdp = await page.createCDPSession();
    for (const type of ['absolute-orientation', 'relative-orientation']) {
      await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type });
    }
    const ctx = { page, cdp, url, server, startTimeout, afterOpen, downloads };
    for (const [name, run] of steps(ctx)) {
      const began = Date.now();
      try {
        await run();
      } catch (e) {
        await page.screenshot({ path: path.join(shots, `failed-${name}.png`) }).catch(() => {});
        const seen = await dump(page).catch(() => null);
        await writeFile(path.join(shots, `failed-${name}.json`), `${JSON.stringify(seen, null, 1)}\n`).catch(() => {});
        const why = e instanceof StepError ? e.message : e.stack;
        throw new Error(`step "${name}" failed: ${why}${problems.length ? `\n${problems.join('\n')}` : ''}`);
      }
      // A page slides in over about a second: the picture is of the page at rest.
      await sleep(1500);
      await page.screenshot({ path: path.join(shots, `${name}.png`) });
      log(`ok ${name} (${Date.now() - began} ms)`);
    }
    await rm(downloads, { recursive: true, force: true });
    return { city: ctx.city.text, needle: ctx.needle, gps: ctx.gps, share: ctx.share };
  } finally {
    await browser.close();
    server.close();
  }
}

// The value after NAME on the command line, else FALLBACK.
export function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 && process.argv[at + 1] ? process.argv[at + 1] : fallback;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const root = option('--root', 'build/web');
  const shots = option('--shots', 'build/web-screenshots');
  try {
    const seen = await runSession({ root, shots });
    console.log(`browser session passed: ${seen.city}, needle ${seen.needle.toFixed(1)}°, GPS "${seen.gps}", share "${seen.share}"; screenshots in ${shots}`);
  } catch (e) {
    console.error(`browser session: ${e.message}`);
    process.exit(1);
  }
}
