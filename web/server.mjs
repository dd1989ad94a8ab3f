// A small static server for the browser build: `node web/server.mjs --root build/web
// [--port 8080] [--host 127.0.0.1]`. No dependencies. It serves files only (no listing), keeps
// every request inside the root (encoded "../" and symlinks out of it included) and asks the
// browser to revalidate every file, so a rebuilt nocturo.wasm is never taken stale from the
// HTTP cache; the service worker is what keeps the app offline.
import { createServer } from 'node:http';
import { createServer as createTlsServer } from 'node:https';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.csv': 'text/csv; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};

export function mimeType(file) {
  return TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

// The request's path as segments below the root, or null when it cannot name a file there:
// a bad escape, "..", a separator or NUL hidden in an escape, a dot file.
export function segmentsOf(rawUrl) {
  const pathname = rawUrl.split('?')[0].split('#')[0];
  if (!pathname.startsWith('/')) return null;
  const segments = [];
  for (const raw of pathname.split('/').slice(1)) {
    let s;
    try {
      s = decodeURIComponent(raw);
    } catch {
      return null;
    }
    if (s === '') continue;
    if (s === '.' || s === '..' || s.startsWith('.') || /[\\/\0]/.test(s)) return null;
    segments.push(s);
  }
  return { segments, directory: pathname.endsWith('/') };
}

function inside(root, file) {
  return file === root || file.startsWith(root + path.sep);
}

function send(res, status, text, extra = {}) {
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store', ...extra });
  res.end(`${text}\n`);
}

async function resolveFile(realRoot, segments) {
  let file = path.join(realRoot, ...segments);
  let stat = await fs.stat(file).catch(() => null);
  if (stat?.isDirectory()) {
    file = path.join(file, 'index.html');
    stat = await fs.stat(file).catch(() => null);
  }
  if (!stat?.isFile()) return null;
  const real = await fs.realpath(file);
  return inside(realRoot, real) ? { file: real, stat } : null;
}

async function handle(realRoot, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') return send(res, 405, 'Method not allowed', { Allow: 'GET, HEAD' });
  const parsed = segmentsOf(req.url);
  if (!parsed) return send(res, 403, 'Forbidden');
  const found = await resolveFile(realRoot, parsed.segments);
  if (!found) return send(res, 404, 'Not found');
  const { file, stat } = found;
  const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
  const headers = {
    'Content-Type': mimeType(file),
    'Cache-Control': 'no-cache',
    ETag: etag,
    'Last-Modified': stat.mtime.toUTCString(),
    'X-Content-Type-Options': 'nosniff',
  };
  if (req.headers['if-none-match'] === etag) {
    res.writeHead(304, headers);
    return res.end();
  }
  res.writeHead(200, { ...headers, 'Content-Length': stat.size });
  if (req.method === 'HEAD') return res.end();
  createReadStream(file).on('error', () => res.destroy()).pipe(res);
}

// Starts serving ROOT; resolves to the server once it listens (port 0 takes a free one).
export async function serve({ root, port = 8080, host = '127.0.0.1', tls = null }) {
  const realRoot = await fs.realpath(root);
  const respond = (req, res) => {
    handle(realRoot, req, res).catch((e) => {
      if (!res.headersSent) send(res, 500, 'Server error');
      else res.destroy();
      console.error(`server: ${req.url}: ${e.message}`);
    });
  };
  const server = tls ? createTlsServer(tls, respond) : createServer(respond);
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  return server;
}

function parseArgs(argv) {
  const options = { root: '.', port: Number(process.env.PORT || 8080), host: '127.0.0.1' };
  const tls = {};
  for (let i = 0; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${flag} needs a value`);
    if (flag === '--root') options.root = value;
    else if (flag === '--port') options.port = Number(value);
    else if (flag === '--host') options.host = value;
    else if (flag === '--tls-cert') tls.cert = value;
    else if (flag === '--tls-key') tls.key = value;
    else throw new Error(`unknown flag ${flag}`);
  }
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error('bad port');
  if (!tls.cert !== !tls.key) throw new Error('--tls-cert and --tls-key go together');
  return { ...options, tlsFiles: tls.cert ? tls : null };
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  try {
    const options = parseArgs(process.argv.slice(2));
    const files = options.tlsFiles;
    const tls = files ? { cert: await fs.readFile(files.cert), key: await fs.readFile(files.key) } : null;
    const server = await serve({ ...options, tls });
    const { address, port } = server.address();
    const shown = address.includes(':') ? `[${address}]` : address;
    console.log(`serving ${path.resolve(options.root)} on ${tls ? 'https' : 'http'}://${shown}:${port}/`);
  } catch (e) {
    console.error(`server: ${e.message}`);
    process.exit(2);
  }
}
