// A static server for the web build, sending what any static host of build/web/site must send:
//   node web/serve.mjs [folder] [port]     (port 0: any free one)
// Listens on 127.0.0.1 only and prints the page's URL. A file with a content hash in its name is
// sent as immutable for a year; any other (the page, the asset list) is revalidated by its ETag
// on every visit. A request that accepts brotli or gzip gets the precompressed twin (name.br,
// name.gz) where the build wrote one. The browser test imports serve().
import { createHash } from 'node:crypto';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.pack': 'application/octet-stream',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};
const kHashedName = /\.[0-9a-f]{12}\.[a-z0-9]+$/;
export const kImmutable = 'public, max-age=31536000, immutable';
export const kRevalidate = 'no-cache';

function sizeOf(file) {
  try {
    const stat = statSync(file);
    return stat.isFile() ? stat.size : -1;
  } catch {
    return -1;
  }
}

// The encodings a request's Accept-Encoding allows (a q of 0 refuses one).
function acceptedEncodings(header) {
  const allowed = new Set();
  for (const part of String(header || '').toLowerCase().split(',')) {
    const [name, ...params] = part.trim().split(';').map((p) => p.trim());
    const q = params.find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) allowed.add(name);
  }
  return allowed;
}

// The twin to send for the request's Accept-Encoding: [file, encoding or null].
function chooseEncoding(file, header) {
  const allowed = acceptedEncodings(header);
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (allowed.has(encoding) && sizeOf(file + suffix) >= 0) return [file + suffix, encoding];
  }
  return [file, null];
}

/**
 * Serves `folder` on 127.0.0.1:`port`; resolves to the listening server. For the browser test,
 * `cut(path)` may return a byte count after which the response to `path` breaks off (a dropped
 * connection), and `hold(path)` a promise that the response waits for (a slow one).
 */
export function serve(folder, port = 0, { cut, hold } = {}) {
  const root = resolve(folder);
  const etags = new Map();  // file -> [size, mtime, etag]
  const etagOf = (file) => {
    const stat = statSync(file);
    const known = etags.get(file);
    if (known && known[0] === stat.size && known[1] === stat.mtimeMs) return known[2];
    const tag = `"${createHash('sha256').update(readFileSync(file)).digest('hex').slice(0, 16)}"`;
    etags.set(file, [stat.size, stat.mtimeMs, tag]);
    return tag;
  };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://local').pathname);
    if (hold) await hold(path);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    const inside = file === root || file.startsWith(root + sep);
    if (!inside || sizeOf(file) < 0 || /\.(br|gz)$/.test(file)) {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found\n');
      return;
    }
    const [sent, encoding] = chooseEncoding(file, request.headers['accept-encoding']);
    const headers = {
      'content-type': types[extname(file)] || 'application/octet-stream',
      'content-length': sizeOf(sent),
      'cache-control': kHashedName.test(file) ? kImmutable : kRevalidate,
      'vary': 'Accept-Encoding',
      'x-content-type-options': 'nosniff',
      // A portal's sandboxed frame has an origin of its own ("null"): it may still fetch the game.
      'access-control-allow-origin': '*',
    };
    if (encoding) headers['content-encoding'] = encoding;
    if (!kHashedName.test(file)) {
      headers.etag = etagOf(file);
      if (request.headers['if-none-match'] === headers.etag) {
        response.writeHead(304, { etag: headers.etag, 'cache-control': kRevalidate }).end();
        return;
      }
    }
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    const cutAt = cut ? cut(path) : null;
    if (cutAt == null) {
      createReadStream(sent).pipe(response);
      return;
    }
    // Sends the first bytes, then drops the connection as a failing network would.
    createReadStream(sent, { start: 0, end: Math.max(0, cutAt - 1) })
      .on('end', () => setTimeout(() => response.destroy(), 50))
      .pipe(response, { end: false });
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build/web/site';
  const server = await serve(folder, Number(process.argv[3] || 8080));
  console.log(`Quillmoor is served at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
}
