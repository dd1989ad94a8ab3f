// Nocturo's service worker: after the first visit the app opens and computes with no network.
// The shell and the build (nocturo.js, .wasm, .data) are fetched into a cache named after a
// hash of the built files when the worker installs; the coefficient files (datafile/) and the
// gazetteer table (places/) are kept as the app first asks for them, in a cache named after a
// hash of the data, so a new build of the code does not throw away years already fetched.
// scripts/web writes the two versions below when it copies this file into the build.
'use strict';
const BUILD_VERSION = '@BUILD_VERSION@';
const DATA_VERSION = '@DATA_VERSION@';
const SHELL_CACHE = `nocturo-shell-${BUILD_VERSION}`;
const DATA_CACHE = `nocturo-data-${DATA_VERSION}`;
const SHELL = [
  './',
  'index.html',
  'boot.js',
  'manifest.webmanifest',
  'icon.svg',
  'icon-192.png',
  'icon-512.png',
  'nocturo.js',
  'nocturo.wasm',
  'nocturo.data',
];
const OPTIONAL = ['config.json'];
const DATA_FOLDERS = ['datafile/', 'places/'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(SHELL_CACHE);
    // Fresh from the server, not from the HTTP cache: the version names these very bytes.
    await cache.addAll(SHELL.map((url) => new Request(url, { cache: 'reload' })));
    await Promise.all(OPTIONAL.map(async (url) => {
      const response = await fetch(new Request(url, { cache: 'reload' })).catch(() => null);
      if (response && response.ok) await cache.put(url, response);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const keep = new Set([SHELL_CACHE, DATA_CACHE]);
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith('nocturo-') && !keep.has(n)).map((n) => caches.delete(n)));
    await self.clients.claim();
  })());
});

function scopePath(url) {
  const scope = new URL(self.registration.scope);
  return url.origin === scope.origin && url.pathname.startsWith(scope.pathname)
    ? url.pathname.slice(scope.pathname.length)
    : null;
}

// Cache first; a miss goes to the network and, when whole and good, into the cache.
async function cached(cacheName, request, key) {
  const cache = await caches.open(cacheName);
  const hit = await cache.match(key, { ignoreSearch: true });
  if (hit) return hit;
  const response = await fetch(request);
  if (response.ok && response.status === 200) await cache.put(key, response.clone());
  return response;
}

// The page itself comes from the same cache as the build it loads, so a visit never mixes two
// builds; a new build is fetched by the new worker's install and shown from the next visit on.
async function page(request) {
  const cache = await caches.open(SHELL_CACHE);
  return (await cache.match('index.html')) || fetch(request);
}

// The page's list of what it fetched before this worker controlled it (the first visit's
// coefficient file): kept now, or the second visit, offline, would lack it.
self.addEventListener('message', (event) => {
  const urls = event.data && Array.isArray(event.data.fetched) ? event.data.fetched : [];
  event.waitUntil(Promise.all(urls.map(async (href) => {
    const url = new URL(href, self.registration.scope);
    const path = scopePath(url);
    if (path === null || !DATA_FOLDERS.some((folder) => path.startsWith(folder))) return;
    await cached(DATA_CACHE, new Request(url.href), path).catch(() => {});
  })));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || request.headers.has('range')) return;
  const url = new URL(request.url);
  const path = scopePath(url);
  if (path === null) return;  // other origins (the Maps web services) go their own way
  if (request.mode === 'navigate' && (path === '' || path === 'index.html')) {
    event.respondWith(page(request));
  } else if (DATA_FOLDERS.some((folder) => path.startsWith(folder))) {
    event.respondWith(cached(DATA_CACHE, request, path));
  } else if (SHELL.includes(path) || OPTIONAL.includes(path)) {
    event.respondWith(cached(SHELL_CACHE, request, path));
  }
});
