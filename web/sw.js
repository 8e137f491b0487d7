// The game offline. This worker is registered as sw.js?build=<the build's hash>: it keeps every
// file of that one build (asset-list.json's files and the page's own) in a cache named after
// the build and serves them from there, so a page started offline runs the build it was saved
// with. A new build is a new worker: it fills its own cache beside the running one and waits
// until the page asks it to take over (the page offers to reload); it then drops the older
// caches. No page is ever served files of two builds.
'use strict';

const BUILD = new URL(self.location.href).searchParams.get('build') || '';
const PREFIX = 'quillmoor-';
const CACHE = PREFIX + BUILD;
const LIST = 'asset-list.json';
// The page's own files: their names carry no hash, so they are fetched afresh for each build.
const SHELL = ['./', 'page.js', 'page.css', 'manifest.webmanifest', 'icons/icon-192.png',
  'icons/icon-512.png', 'icons/icon-maskable-512.png'];

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Fetches `path` into `cache`, checking its bytes against the list's hash when it has one: a
// server caught half-way through a deployment fails the install instead of mixing builds. The
// page has just downloaded most files, so the browser's cache answers first (a hashed file is
// immutable there, the others are revalidated); only bytes that do not match are asked for again.
async function keep(cache, path, sha256) {
  for (const mode of ['default', 'reload']) {
    const response = await fetch(path, { cache: mode });
    if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
    if (sha256) {
      const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
      if (hex(digest) !== sha256) continue;
    }
    await cache.put(path, response);
    return;
  }
  throw new Error(`${path} is not the file of build ${BUILD}`);
}

async function fillCache() {
  const listed = await fetch(LIST, { cache: 'no-cache' });
  if (!listed.ok) throw new Error(`${LIST}: HTTP ${listed.status}`);
  const list = await listed.clone().json();
  if (list.build !== BUILD) throw new Error(`the site holds build ${list.build}, not ${BUILD}`);
  const cache = await caches.open(CACHE);
  try {
    const files = list.files.filter((f) => !SHELL.includes(f.path));
    await Promise.all([
      ...files.map((f) => keep(cache, f.path, f.sha256)),
      ...SHELL.map((path) => keep(cache, path, '')),
    ]);
    await cache.put(LIST, listed);
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(fillCache().then(() => {
    // The first build of a visit has no page of another build to mix with.
    if (!self.registration.active) return self.skipWaiting();
    return undefined;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const path = url.pathname.slice(scope.pathname.length);
  if (path === LIST) {
    // Always asked of the server first: that is how a running page hears of a new build.
    event.respondWith(fetch(request).catch(() => caches.match(LIST, { cacheName: CACHE })
      .then((kept) => kept || Response.error())));
    return;
  }
  const page = request.mode === 'navigate' && (path === '' || path === 'index.html');
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? './' : request, { ignoreSearch: page }))
    .then((kept) => kept || fetch(request)));
});
