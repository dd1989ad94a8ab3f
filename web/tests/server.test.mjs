// The static server against a real listening socket on 127.0.0.1: the types the browser
// insists on (streaming wasm compilation needs application/wasm), requests that try to leave
// the root, and what is not there.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, writeFile, symlink, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import http from 'node:http';
import { serve } from '../server.mjs';

let base;
let server;
let dir;

// Raw requests: fetch() would normalise "/../" away before it left the client.
function get(rawPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: server.address().port, path: rawPath, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks).toString() }));
    });
    req.on('error', reject);
    req.end();
  });
}

before(async () => {
  base = await mkdtemp(path.join(tmpdir(), 'nocturo-server-'));
  dir = path.join(base, 'root');
  await mkdir(path.join(dir, 'datafile'), { recursive: true });
  await mkdir(path.join(dir, 'empty'));
  const files = {
    'index.html': '<!doctype html>',
    'nocturo.js': '//',
    'nocturo.wasm': '\0asm',
    'nocturo.data': 'data',
    'manifest.webmanifest': '{}',
    'sw.js': '//',
    'icon-192.png': 'png',
    'datafile/loc_2025.csv': '1,2',
  };
  for (const [name, body] of Object.entries(files)) await writeFile(path.join(dir, name), body);
  await writeFile(path.join(base, 'secret.txt'), 'outside');
  await writeFile(path.join(dir, '.hidden'), 'dot');
  await symlink(path.join(base, 'secret.txt'), path.join(dir, 'link.txt'));
  server = await serve({ root: dir, port: 0 });
});

after(async () => {
  await new Promise((r) => server.close(r));
  await rm(base, { recursive: true, force: true });
});

test('each file goes with the type the browser expects', async () => {
  const cases = [
    ['/', 'text/html; charset=utf-8'],
    ['/index.html', 'text/html; charset=utf-8'],
    ['/nocturo.js', 'text/javascript; charset=utf-8'],
    ['/nocturo.wasm', 'application/wasm'],
    ['/nocturo.data', 'application/octet-stream'],
    ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
    ['/icon-192.png', 'image/png'],
    ['/datafile/loc_2025.csv', 'text/csv; charset=utf-8'],
    ['/datafile/loc_2025.csv?v=1', 'text/csv; charset=utf-8'],
  ];
  for (const [url, type] of cases) {
    const r = await get(url);
    assert.equal(r.status, 200, url);
    assert.equal(r.headers['content-type'], type, url);
    assert.equal(r.headers['cache-control'], 'no-cache', url);
    assert.equal(r.headers['x-content-type-options'], 'nosniff', url);
  }
  assert.equal((await get('/datafile/loc_2025.csv')).body, '1,2');
});

test('requests for anything outside the root are refused', async () => {
  const cases = [
    '/../secret.txt',
    '/%2e%2e/secret.txt',
    '/%2E%2E%2Fsecret.txt',
    '/datafile/..%2f..%2fsecret.txt',
    '/datafile/%2e%2e/%2e%2e/secret.txt',
    '/..%5csecret.txt',
    '/nocturo.js%00.png',
    '/%zz',
    '/.hidden',
  ];
  for (const url of cases) {
    const r = await get(url);
    assert.equal(r.status, 403, url);
    assert.doesNotMatch(r.body, /outside/, url);
  }
  const link = await get('/link.txt');
  assert.equal(link.status, 404, 'a symlink out of the root');
  assert.doesNotMatch(link.body, /outside/);
});

test('missing files and folders without an index are 404, never a listing', async () => {
  for (const url of ['/nothing.wasm', '/datafile/loc_1999.csv', '/empty/', '/empty', '/datafile/']) {
    const r = await get(url);
    assert.equal(r.status, 404, url);
    assert.doesNotMatch(r.body, /loc_2025/, url);
  }
});

test('a file the browser holds is answered 304, and only GET and HEAD are served', async () => {
  const first = await get('/nocturo.wasm');
  const again = await get('/nocturo.wasm', { 'If-None-Match': first.headers.etag });
  assert.equal(again.status, 304);
  const post = await new Promise((resolve) => {
    const req = http.request({ host: '127.0.0.1', port: server.address().port, path: '/', method: 'POST' }, resolve);
    req.end();
  });
  assert.equal(post.statusCode, 405);
  post.resume();
});

test('with a certificate it serves the same files over HTTPS', async () => {
  const { execFileSync } = await import('node:child_process');
  const { readFile } = await import('node:fs/promises');
  const https = await import('node:https');
  const [cert, key] = [path.join(base, 'cert.pem'), path.join(base, 'key.pem')];
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=127.0.0.1',
    '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', key, '-out', cert], { stdio: 'ignore' });
  const tls = { cert: await readFile(cert), key: await readFile(key) };
  const secure = await serve({ root: dir, port: 0, tls });
  try {
    const r = await new Promise((resolve, reject) => {
      const req = https.request({ host: '127.0.0.1', port: secure.address().port, path: '/nocturo.wasm', ca: tls.cert }, resolve);
      req.on('error', reject);
      req.end();
    });
    r.resume();
    assert.equal(r.statusCode, 200);
    assert.equal(r.headers['content-type'], 'application/wasm');
  } finally {
    await new Promise((done) => secure.close(done));
  }
});
