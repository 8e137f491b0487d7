// Assembles the web build's site folder as a static host serves it:
//   node web/build_site.mjs --code <folder of quillmoor.js and .wasm> --assets <asset folder>
//     --packs web/asset_packs.txt --page web/index.html --loader web/loader.js
//     --substitute <asset>=<file> ... --cache <folder> --site <site folder>
// Every file but the page gets its content hash in its name (served as immutable); each gets a
// brotli and a gzip twin where that saves bytes; the page learns the names from a description
// written into it, next to the loader; asset-list.json lists every file the page may fetch, for
// the service worker.
// Files of the site folder that this step did not write (the page's icons and manifest) are
// listed too, under their own names; hashed files of an older build are removed.
import { createHash } from 'node:crypto';
import {
  existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { basename, extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { assignFiles, readPackList } from './asset_packs.mjs';
import { encodeAssets } from './picture_encoding.mjs';

const kHashedName = /^[\w-]+\.[0-9a-f]{12}\.[a-z0-9]+$/;
const kNotListed = new Set(['index.html', 'asset-list.json', 'sw.js', 'service-worker.js']);
const kLoaderTag = '<script src="loader.js"></script>';
// What the folder held before its files carried hashes.
const kRetired = ['quillmoor.js', 'quillmoor.wasm', 'quillmoor.data'];

function options(argv) {
  const found = { substitute: [] };
  for (let i = 2; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (key === 'substitute') found.substitute.push(argv[i + 1]);
    else found[key] = argv[i + 1];
  }
  for (const key of ['code', 'assets', 'packs', 'page', 'loader', 'cache', 'site']) {
    if (!found[key]) throw new Error(`build_site: --${key} is missing`);
  }
  return found;
}

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// Writes `bytes` as `name` with its compressed twins (cached by content, as brotli at its best
// takes seconds on the code).
function writeServed(site, cache, name, bytes) {
  writeFileSync(join(site, name), bytes);
  const hash = sha256(bytes);
  for (const [suffix, pack] of [
    ['.br', (b) => brotliCompressSync(b, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: b.length },
    })],
    ['.gz', (b) => gzipSync(b, { level: 9 })],
  ]) {
    const cached = join(cache, `${hash}${suffix}`);
    let packed;
    if (existsSync(cached)) {
      packed = readFileSync(cached);
    } else {
      packed = pack(bytes);
      writeFileSync(cached, packed);
    }
    // A twin that saves less than 2 % is not worth a second copy: the host sends the file.
    if (packed.length < bytes.length * 0.98) writeFileSync(join(site, name + suffix), packed);
    else rmSync(join(site, name + suffix), { force: true });
  }
}

function hashedName(file, bytes) {
  const ext = extname(file);
  return `${basename(file, ext)}.${sha256(bytes).slice(0, 12)}${ext}`;
}

async function main() {
  const o = options(process.argv);
  mkdirSync(o.site, { recursive: true });
  const compressed = join(o.cache, 'compressed');
  mkdirSync(compressed, { recursive: true });
  const written = new Map();  // served name -> bytes
  const serve = (name, bytes) => {
    writeServed(o.site, compressed, name, bytes);
    written.set(name, bytes);
    return name;
  };

  // The assets, with the web's own forms of some files in place of the desktop's.
  const substitutes = new Map(o.substitute.map((s) => s.split('=')));
  const names = readdirSync(o.assets).filter((name) => statSync(join(o.assets, name)).isFile());
  const packs = assignFiles(readPackList(o.packs), names);
  const encoded = await encodeAssets(o.assets, names.filter((n) => !substitutes.has(n)),
    join(o.cache, 'pictures'));
  for (const [name, file] of substitutes) {
    if (!names.includes(name)) throw new Error(`--substitute ${name}: no such asset`);
    encoded.set(name, readFileSync(file));
  }

  const site = { packs: [] };
  for (const pack of packs) {
    const parts = pack.files.map((file) => encoded.get(file));
    const bytes = Buffer.concat(parts);
    let offset = 0;
    const files = pack.files.map((file, i) => {
      const entry = [file, offset, parts[i].length];
      offset += parts[i].length;
      return entry;
    });
    const url = serve(hashedName(`${pack.name}.pack`, bytes), bytes);
    // The first frame waits for the first pack; the others stream in after it.
    const first = site.packs.length === 0;
    site.packs.push({ name: pack.name, first, url, bytes: bytes.length, files });
  }
  for (const [key, file] of [['script', 'quillmoor.js'], ['wasm', 'quillmoor.wasm']]) {
    const bytes = readFileSync(join(o.code, file));
    site[key] = { url: serve(hashedName(file, bytes), bytes), bytes: bytes.length };
  }
  // The loader goes into the page itself: a request of its own would cost a round trip before
  // any download starts (150 ms and more on a phone's network).
  const loader = readFileSync(o.loader, 'utf8');
  if (loader.includes('</script')) throw new Error(`${o.loader} cannot be put inside the page`);

  const template = readFileSync(o.page, 'utf8');
  if (!template.includes(kLoaderTag)) throw new Error(`${o.page} has no ${kLoaderTag}`);
  const page = Buffer.from(template.replace(kLoaderTag,
    `<script>window.quillmoorSite = ${JSON.stringify(site)};</script>\n<script>\n${loader}</script>`));
  writeServed(o.site, compressed, 'index.html', page);

  // Hashed files of older builds go; what others put into the folder stays and is listed.
  for (const name of kRetired) rmSync(join(o.site, name), { force: true });
  for (const name of readdirSync(o.site)) {
    const plain = name.replace(/\.(br|gz)$/, '');
    if (kHashedName.test(plain) && !written.has(plain)) rmSync(join(o.site, name));
  }
  const listed = readdirSync(o.site).filter((name) => !/\.(br|gz)$/.test(name) &&
    !kNotListed.has(name) && statSync(join(o.site, name)).isFile()).sort();
  const files = listed.map((name) => {
    const bytes = written.get(name) || readFileSync(join(o.site, name));
    return { path: name, bytes: bytes.length, sha256: sha256(bytes) };
  });
  const build = sha256(files.map((f) => `${f.path} ${f.sha256}\n`).join('') +
    `index.html ${sha256(page)}\n`);
  const lines = files.map((f) => `  ${JSON.stringify(f)}`).join(',\n');
  writeFileSync(join(o.site, 'asset-list.json'),
    `{"build": "${build}", "files": [\n${lines}\n]}\n`);
}

main().catch((e) => {
  console.error(`build_site: ${e.message}`);
  process.exit(1);
});
