// What a first visit costs a phone: `node web/tests/measure.mjs --root build/web [--runs 3]`.
// Serves the build on a free port of 127.0.0.1 and opens it in headless Chromium as a phone
// with its CPU slowed four times (DevTools' CPU throttling) and an empty cache, then prints
// the files the page fetched before its first frame, their sizes as sent and gzip-compressed
// (a static host compresses; the test server does not), and the time from the start of the
// navigation to the app's first drawn frame, for each run and their median.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { PHONE, launch, option } from './session.mjs';
import { serve } from '../server.mjs';

const CPU_SLOWDOWN = 4;

// One visit with an empty cache: the page's requests until its first frame, and the time to it.
async function visit(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  const fetched = [];
  page.on('response', (r) => fetched.push(new URL(r.url()).pathname));
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.nocturo && window.nocturo.frames() > 0, { timeout: 300000, polling: 50 });
  const ms = await page.evaluate(() => performance.now());
  const before = [...new Set(fetched)];
  await context.close();
  return { ms, fetched: before };
}

async function sizes(root, files) {
  const rows = [];
  for (const file of files) {
    const bytes = await readFile(path.join(root, file === '/' ? 'index.html' : file)).catch(() => null);
    if (bytes) rows.push({ file, bytes: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length });
  }
  return rows;
}

const root = option('--root', 'build/web');
const runs = Number(option('--runs', '3'));
const server = await serve({ root, port: 0 });
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
try {
  const times = [];
  let files = [];
  for (let i = 0; i < runs; i++) {
    const seen = await visit(browser, url);
    times.push(seen.ms);
    files = seen.fetched;
    console.log(`run ${i + 1}: first frame ${seen.ms.toFixed(0)} ms after the navigation began (CPU ${CPU_SLOWDOWN}× slower)`);
  }
  const rows = await sizes(root, files);
  for (const r of rows) console.log(`${r.file.padEnd(34)} ${String(r.bytes).padStart(9)} B  gzip ${String(r.gzip).padStart(9)} B`);
  const total = rows.reduce((t, r) => ({ bytes: t.bytes + r.bytes, gzip: t.gzip + r.gzip }), { bytes: 0, gzip: 0 });
  console.log(`before the first frame: ${total.bytes} B as sent, ${total.gzip} B gzip-compressed`);
  const sorted = [...times].sort((a, b) => a - b);
  console.log(`median time to the first frame: ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms`);
} finally {
  await browser.close();
  server.close();
}
