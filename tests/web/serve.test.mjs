// The site server sends what a static host must (README): the precompressed twin the request
// allows, the file's type, immutable caching for hashed names and revalidation for the others.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { kImmutable, kRevalidate, serve } from '../../web/serve.mjs';

let folder;
let server;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'quillmoor-serve-'));
  const files = {
    'index.html': 'the page', 'index.html.br': 'page as brotli', 'index.html.gz': 'page as gzip',
    'quillmoor.0123456789ab.wasm': 'code', 'quillmoor.0123456789ab.wasm.gz': 'code as gzip',
    'first.00112233aabb.pack': 'pack',
  };
  for (const [name, text] of Object.entries(files)) writeFileSync(join(folder, name), text);
  server = await serve(folder);
});
after(() => {
  server.close();
  rmSync(folder, { recursive: true, force: true });
});

function get(path, headers = {}) {
  return new Promise((done, failed) => {
    const asked = request({ host: '127.0.0.1', port: server.address().port, path, headers },
      (response) => {
        let body = '';
        response.on('data', (chunk) => { body += chunk; });
        response.on('end', () => done({ status: response.statusCode, headers: response.headers,
          body }));
      });
    asked.on('error', failed);
    asked.end();
  });
}

test('each request gets the twin it allows, its type and its caching', async () => {
  const cases = [
    ['/', 'gzip, deflate, br', 'page as brotli', 'br', 'text/html; charset=utf-8', kRevalidate],
    ['/index.html', 'gzip', 'page as gzip', 'gzip', 'text/html; charset=utf-8', kRevalidate],
    ['/index.html', 'br;q=0, gzip;q=0.5', 'page as gzip', 'gzip', 'text/html; charset=utf-8',
      kRevalidate],
    ['/index.html', '', 'the page', undefined, 'text/html; charset=utf-8', kRevalidate],
    ['/quillmoor.0123456789ab.wasm', 'br, gzip', 'code as gzip', 'gzip', 'application/wasm',
      kImmutable],
    ['/first.00112233aabb.pack', 'br, gzip', 'pack', undefined, 'application/octet-stream',
      kImmutable],
  ];
  for (const [path, accepts, body, encoding, type, caching] of cases) {
    const answer = await get(path, { 'accept-encoding': accepts });
    const what = `${path} for "${accepts}"`;
    assert.equal(answer.status, 200, what);
    assert.equal(answer.body, body, what);
    assert.equal(answer.headers['content-encoding'], encoding, what);
    assert.equal(answer.headers['content-type'], type, what);
    assert.equal(answer.headers['cache-control'], caching, what);
    assert.equal(answer.headers.vary, 'Accept-Encoding', what);
  }
});

test('the page is revalidated by its ETag; twins and paths outside the folder are not served',
  async () => {
    const first = await get('/index.html');
    assert.ok(first.headers.etag);
    const again = await get('/index.html', { 'if-none-match': first.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body, '');
    writeFileSync(join(folder, 'index.html'), 'a new page');
    const changed = await get('/index.html', { 'if-none-match': first.headers.etag });
    assert.equal(changed.status, 200, 'a changed page is sent again');

    for (const path of ['/index.html.br', '/../../etc/passwd', '/%2e%2e/%2e%2e/etc/passwd',
      '/missing.js']) {
      assert.equal((await get(path)).status, 404, path);
    }
  });
