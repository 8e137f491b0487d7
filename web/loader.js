// The page's loader: downloads what the first frame needs (the code and the first asset pack)
// with a progress bar of the real bytes, starts the game, then streams the other packs into the
// asset folder while the splash and the menu show. A download that breaks off or stalls is
// tried again; one that keeps failing says so, with a Retry button. The site description
// (hashed file names, pack contents) is written into the page by web/build_site.mjs.
(function () {
  'use strict';
  const site = window.quillmoorSite;
  const Module = window.Module;
  if (!site || !Module) return;  // the page has already said why the game cannot run here

  const kRetryDelaysMs = [1000, 3000];
  const kStallMs = 15000;
  const kAssetFolder = '/assets/';

  // ---- downloads -----------------------------------------------------------------------------

  // One attempt at `url`, `bytes` long; `progress(received)` as bytes come in.
  async function fetchOnce(url, bytes, progress) {
    const abort = new AbortController();
    let stall = setTimeout(() => abort.abort(), kStallMs);
    try {
      const response = await fetch(url, { signal: abort.signal });
      if (!response.ok) throw new Error(`${url}: the server answered ${response.status}`);
      const body = new Uint8Array(bytes);
      const reader = response.body.getReader();
      let received = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        if (received + value.length > bytes) throw new Error(`${url}: longer than ${bytes} bytes`);
        body.set(value, received);
        received += value.length;
        progress(received);
        clearTimeout(stall);
        stall = setTimeout(() => abort.abort(), kStallMs);
      }
      if (received !== bytes) throw new Error(`${url}: ${received} of ${bytes} bytes came`);
      return body;
    } finally {
      clearTimeout(stall);
    }
  }

  const wait = (ms) => new Promise((done) => setTimeout(done, ms));

  // `url` whole, tried again after a short wait when an attempt fails.
  async function download(url, bytes, progress) {
    for (let attempt = 0; ; ++attempt) {
      try {
        return await fetchOnce(url, bytes, progress);
      } catch (e) {
        progress(0);
        if (attempt >= kRetryDelaysMs.length) throw e;
        console.warn(`quillmoor: ${e.message || e}; trying again`);
        await wait(kRetryDelaysMs[attempt]);
      }
    }
  }

  // Runs `task` until it succeeds; after each failure `failed(again)` shows a way to try again.
  async function untilDone(task, failed) {
    for (;;) {
      try {
        return await task();
      } catch (e) {
        console.warn(`quillmoor: ${e.message || e}`);
        await new Promise((again) => {
          const retry = () => {
            window.removeEventListener('online', retry);
            again();
          };
          window.addEventListener('online', retry);
          failed(retry);
        });
      }
    }
  }

  // ---- what the first frame needs ------------------------------------------------------------

  const fill = document.getElementById('fill');
  const status = document.getElementById('status');
  const firstPacks = site.packs.filter((pack) => pack.first);
  const streamedPacks = site.packs.filter((pack) => !pack.first);
  const firstDownloads = [site.script, site.wasm, ...firstPacks];
  const received = firstDownloads.map(() => 0);
  const total = firstDownloads.reduce((sum, d) => sum + d.bytes, 0);
  let retryButton = null;
  function showProgress() {
    const part = received.reduce((sum, n) => sum + n, 0) / total;
    fill.style.width = (100 * part).toFixed(1) + '%';
    // The other downloads go on while one waits for Retry: its message stays.
    if (!retryButton || retryButton.hidden) {
      status.textContent = 'Loading… ' + Math.floor(100 * part) + '%';
    }
  }
  showProgress();

  function sayStopped(retry) {
    status.textContent = 'The download stopped. Check the connection, then try again.';
    if (!retryButton) {
      retryButton = document.createElement('button');
      retryButton.type = 'button';
      retryButton.id = 'retry';
      retryButton.textContent = 'Retry';
      status.after(retryButton);
    }
    retryButton.hidden = false;
    retryButton.onclick = () => {
      retryButton.hidden = true;
      showProgress();
      retry();
    };
  }

  const firstBytes = firstDownloads.map((d, i) => untilDone(
    () => download(d.url, d.bytes, (n) => {
      received[i] = n;
      showProgress();
    }), sayStopped));

  function writePack(pack, bytes) {
    FS.mkdirTree(kAssetFolder);
    for (const [name, offset, length] of pack.files) {
      FS.writeFile(kAssetFolder + name, bytes.subarray(offset, offset + length));
    }
  }

  // The runtime asks for the code's instance and runs preRun before main(): both wait here.
  Module.instantiateWasm = (imports, receive) => {
    firstBytes[1]
      .then((wasm) => WebAssembly.instantiate(wasm, imports))
      .then((made) => receive(made.instance, made.module))
      .catch((e) => Module.onAbort && Module.onAbort(String(e.message || e)));
    return {};
  };
  let fileSystemReady;
  const fileSystem = new Promise((done) => { fileSystemReady = done; });
  Module.preRun = [].concat(Module.preRun || [], () => {
    Module.addRunDependency('first-packs');
    Promise.all(firstBytes.slice(2)).then((packs) => {
      packs.forEach((bytes, i) => writePack(firstPacks[i], bytes));
      status.textContent = 'Starting…';
      Module.removeRunDependency('first-packs');
      fileSystemReady();
    });
  });

  // ---- the rest, streamed ----------------------------------------------------------------------

  const pending = new Set();
  for (const pack of streamedPacks) for (const [name] of pack.files) pending.add(name);
  /** True while `name` is in a pack still on its way (engine/backends/web/web_assets.cpp). */
  Module.quillmoorAssetPending = (name) => pending.has(name);

  let banner = null;
  function sayStreamStopped(retry) {
    if (!banner) {
      banner = document.createElement('div');
      banner.id = 'stream-problem';
      banner.innerHTML = '<span>Part of the game did not download.</span> ' +
        '<button type="button">Retry</button>';
      document.body.appendChild(banner);
    }
    banner.hidden = false;
    banner.querySelector('button').onclick = () => {
      banner.hidden = true;
      retry();
    };
  }

  async function streamTheRest() {
    await Promise.all(firstBytes);
    for (const pack of streamedPacks) {
      const bytes = await untilDone(() => download(pack.url, pack.bytes, () => {}),
        sayStreamStopped);
      await fileSystem;
      writePack(pack, bytes);
      for (const [name] of pack.files) pending.delete(name);
    }
  }
  streamTheRest();

  // The code last: it starts the runtime, which asks for the instance and the first pack.
  firstBytes[0].then((code) => {
    const script = document.createElement('script');
    script.text = new TextDecoder().decode(code) + `\n//# sourceURL=${site.script.url}\n`;
    document.body.appendChild(script);
  });
})();
