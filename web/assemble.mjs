// Lays the page shell into a build folder beside nocturo.js/.wasm/.data:
// `node web/assemble.mjs --out build/web`. It copies the page, its loader and manifest (and
// web/config.json when there is one), renders the app icon's 192 and 512 pixel sizes from
// packaging/icons/nocturo.svg with rsvg-convert, puts the shipped coefficient files in
// datafile/ when the build has none, and writes sw.js with the versions of its caches: a hash
// of the built files, and one of the data, so a browser updates exactly when they change.
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { promises as fs, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const web = path.dirname(fileURLToPath(import.meta.url));
const repo = path.dirname(web);
const PAGE = ['index.html', 'boot.js', 'manifest.webmanifest'];
// What the service worker's shell cache holds, in its order: the version names these bytes.
const BUILT = ['index.html', 'boot.js', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png',
  'nocturo.js', 'nocturo.wasm', 'nocturo.data', 'config.json'];
const DATA_FOLDERS = ['datafile', 'places'];

async function newer(source, target) {
  const [s, t] = await Promise.all([fs.stat(source), fs.stat(target).catch(() => null)]);
  return !t || s.mtimeMs > t.mtimeMs;
}

async function renderIcons(out) {
  const svg = path.join(repo, 'packaging/icons/nocturo.svg');
  await fs.copyFile(svg, path.join(out, 'icon.svg'));
  for (const size of [192, 512]) {
    const png = path.join(out, `icon-${size}.png`);
    if (await newer(svg, png)) execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`, svg, '-o', png]);
  }
}

async function copyData(out) {
  const target = path.join(out, 'datafile');
  if (existsSync(target)) return;
  await fs.cp(path.join(repo, 'data/datafile'), target, { recursive: true });
}

async function filesUnder(folder) {
  const entries = await fs.readdir(folder, { withFileTypes: true, recursive: true }).catch(() => []);
  return entries.filter((e) => e.isFile()).map((e) => path.join(e.parentPath ?? e.path, e.name)).sort();
}

// A hash over names and contents, so a renamed file changes it as well as an edited one.
async function hashOf(out, files) {
  const hash = createHash('sha256');
  for (const file of files) {
    const bytes = await fs.readFile(file).catch(() => null);
    if (!bytes) continue;
    hash.update(`${path.relative(out, file)}\0${bytes.length}\0`);
    hash.update(bytes);
  }
  return hash.digest('hex').slice(0, 16);
}

export async function assemble(out, { configFile = path.join(web, 'config.json') } = {}) {
  await fs.mkdir(out, { recursive: true });
  for (const file of PAGE) await fs.copyFile(path.join(web, file), path.join(out, file));
  if (existsSync(configFile)) {
    JSON.parse(await fs.readFile(configFile, 'utf8'));  // a broken file fails the build, not the page
    await fs.copyFile(configFile, path.join(out, 'config.json'));
  } else {
    await fs.rm(path.join(out, 'config.json'), { force: true });
  }
  await renderIcons(out);
  await copyData(out);
  const build = await hashOf(out, BUILT.map((f) => path.join(out, f)));
  const dataFiles = (await Promise.all(DATA_FOLDERS.map((d) => filesUnder(path.join(out, d))))).flat();
  const data = await hashOf(out, dataFiles);
  const sw = (await fs.readFile(path.join(web, 'sw.js'), 'utf8'))
    .replace('@BUILD_VERSION@', build)
    .replace('@DATA_VERSION@', data);
  await fs.writeFile(path.join(out, 'sw.js'), sw);
  return { build, data };
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const at = process.argv.indexOf('--out');
  if (at < 0 || !process.argv[at + 1]) {
    console.error('usage: node web/assemble.mjs --out DIR');
    process.exit(2);
  }
  try {
    const versions = await assemble(path.resolve(process.argv[at + 1]));
    console.log(`web shell in ${process.argv[at + 1]}: build ${versions.build}, data ${versions.data}`);
  } catch (e) {
    console.error(`assemble: ${e.message}`);
    process.exit(1);
  }
}
