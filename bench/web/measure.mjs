// Measures the web build in Debian's headless Chromium (software WebGL):
// - files: every file served, plain and as gzip and brotli send it;
// - load: for loopback, 4G and Fast 3G (the DevTools protocol's network throttling), a cold
//   visit (fresh profile) and a warm one (the same profile again): bytes over the wire (counted
//   by the server, so a service worker's fetches count too) before the first frame and in all,
//   time from navigation to the game's first frame and to the menu at rest;
// - frames: frames per second while a level pours 150 fish and while they puff up, unthrottled
//   and with the CPU slowed four times, on a laptop page and on a phone at device scale 3, with
//   the canvas's backing size and the page's memory at the end.
// Usage (scripts/web_bench.sh builds the page first):
//   cd tests/web && node ../../bench/web/measure.mjs [--runs N] [--only files,load,frames]
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { parseArgs } from 'node:util';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import {
  menuAtRest, openBrowser, openLevels, pour, siteFolder, startServer,
} from '../../tests/web/game_page.mjs';

const { values: options } = parseArgs({
  options: { runs: { type: 'string', default: '3' }, only: { type: 'string', default: '' } },
});
const runs = Number(options.runs);
const wanted = (part) => !options.only || options.only.split(',').includes(part);

const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;
const seconds = (ms) => `${(ms / 1000).toFixed(1)} s`;
// "a" or "a–b" for the figures of several runs.
const range = (values, show) => {
  const low = Math.min(...values);
  const high = Math.max(...values);
  return show(low) === show(high) ? show(low) : `${show(low)}–${show(high)}`;
};
const table = (head, rows) => {
  const widths = head.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const line = (cells) => `| ${cells.map((c, i) => c.padEnd(widths[i])).join(' | ')} |`;
  console.log([line(head), line(widths.map((w) => '-'.repeat(w))), ...rows.map(line)].join('\n'));
};

function files() {
  const list = [];
  const walk = (folder) => {
    for (const name of readdirSync(folder).sort()) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) walk(path);
      else if (!/\.(br|gz)$/.test(name)) list.push(path);
    }
  };
  walk(siteFolder);
  // A precompressed twin beside a file is what a server sends; otherwise the file compressed here.
  const twin = (path, suffix, compress) => {
    try {
      return statSync(path + suffix).size;
    } catch {
      return compress(readFileSync(path)).length;
    }
  };
  const rows = [];
  const sum = [0, 0, 0];
  for (const path of list) {
    const sizes = [statSync(path).size,
      twin(path, '.gz', (bytes) => gzipSync(bytes, { level: 9 })),
      twin(path, '.br', (bytes) => brotliCompressSync(bytes,
        { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }))];
    sizes.forEach((n, i) => { sum[i] += n; });
    rows.push([relative(siteFolder, path), ...sizes.map(mb)]);
  }
  rows.push(['all files', ...sum.map(mb)]);
  console.log('\nFiles in the built site (plain, and as gzip and brotli send them):');
  table(['file', 'plain', 'gzip', 'brotli'], rows);
}

// Bytes per second and added round-trip delay, as DevTools' throttling takes them.
const profiles = [
  { name: 'loopback', conditions: null },
  { name: '4G (9 Mbps, 50 ms)', conditions: { latency: 50, down: 9e6, up: 1.5e6 } },
  { name: 'Fast 3G (1.6 Mbps, 150 ms)', conditions: { latency: 150, down: 1.6e6, up: 0.75e6 } },
];

// Counts what the server writes, response headers included.
function countBytes(server) {
  const count = { bytes: 0, open: 0, lastActivity: Date.now(), log: [] };
  server.on('request', (request, response) => {
    ++count.open;
    count.lastActivity = Date.now();
    const socket = request.socket;
    const before = socket.bytesWritten;
    response.on('close', () => {
      --count.open;
      const bytes = socket.bytesWritten - before;
      count.bytes += bytes;
      count.lastActivity = Date.now();
      count.log.push({ url: request.url, bytes, at: Date.now() });
    });
  });
  return count;
}

async function throttle(page, conditions, cpuRate = 1) {
  const session = await page.context().newCDPSession(page);
  await session.send('Network.enable');
  if (conditions) {
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: conditions.latency,
      downloadThroughput: conditions.down / 8, uploadThroughput: conditions.up / 8,
    });
  }
  if (cpuRate !== 1) await session.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
  return session;
}

// One visit of `page` (its tab left on a blank page since): times from navigation start, and
// bytes (what reached the page before its first frame, by resource timing; all the server sent
// for the visit, once it has been quiet for a second).
async function visit(page, url, count) {
  await page.goto('about:blank');
  const sentBefore = count.bytes;
  await page.goto(url);
  await menuAtRest(page, 180);
  const seen = await page.evaluate(() => {
    const firstFrame = Module.quillmoorStartedAt;
    let early = 0;
    for (const e of performance.getEntriesByType('navigation').concat(
      performance.getEntriesByType('resource'))) {
      if (e.responseEnd <= firstFrame) early += e.transferSize;
    }
    return { firstFrame, menu: performance.now(), early };
  });
  const end = Date.now() + 120000;
  while (Date.now() < end && (count.open > 0 || Date.now() - count.lastActivity < 1000)) {
    await page.waitForTimeout(100);
  }
  return { ...seen, all: count.bytes - sentBefore };
}

async function load(site, count) {
  console.log(`\nLoading, ${runs} cold and warm visit${runs > 1 ? 's' : ''} per network ` +
    '(bytes: before the first frame / in all; times from navigation start):');
  const rows = [];
  for (const profile of profiles) {
    const cold = [];
    const warm = [];
    for (let run = 0; run < runs; ++run) {
      const browser = await openBrowser({ viewport: { width: 390, height: 844 }, hasTouch: true });
      await browser.page.addInitScript(() => performance.setResourceTimingBufferSize(100000));
      await throttle(browser.page, profile.conditions);
      cold.push(await visit(browser.page, site.url, count));
      warm.push(await visit(browser.page, site.url, count));
      await browser.close();
    }
    for (const [kind, visits] of [['cold', cold], ['warm', warm]]) {
      rows.push([profile.name, kind,
        range(visits.map((v) => v.firstFrame), seconds), range(visits.map((v) => v.menu), seconds),
        `${range(visits.map((v) => v.early), mb)} / ${range(visits.map((v) => v.all), mb)}`]);
    }
  }
  table(['network', 'visit', 'first frame', 'menu at rest', 'bytes over the wire'], rows);
}

// Animation frames shown and game frames run, from now until stopped.
const startCounting = (page) => page.evaluate(() => {
  const c = { shown: 0, worst: 0, start: performance.now(), running: true };
  c.first = JSON.parse(UTF8ToString(Module._quillmoor_probe())).frame;
  let last = c.start;
  const step = (now) => {
    if (!c.running) return;
    ++c.shown;
    c.worst = Math.max(c.worst, now - last);
    last = now;
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
  window.quillmoorCount = c;
});
const stopCounting = (page) => page.evaluate(() => {
  const c = window.quillmoorCount;
  c.running = false;
  const game = JSON.parse(UTF8ToString(Module._quillmoor_probe()));
  const time = (performance.now() - c.start) / 1000;
  return `${((game.frame - c.first) / time).toFixed(1)} game / ` +
    `${(c.shown / time).toFixed(1)} shown, longest gap ${c.worst.toFixed(0)} ms`;
});

async function frames(site) {
  const devices = [
    { name: 'laptop page 540 x 924', device: { viewport: { width: 540, height: 924 }, hasTouch: true } },
    { name: 'phone 390 x 844 at scale 3', device: { viewport: { width: 390, height: 844 },
      deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  ];
  console.log('\nFrames per second in a level (game frames run / animation frames shown):');
  const rows = [];
  for (const { name, device } of devices) {
    for (const cpu of [1, 4]) {
      const browser = await openBrowser(device);
      const { page } = browser;
      await page.goto(site.url);
      await openLevels(page);
      await throttle(page, null, cpu);
      await startCounting(page);
      const poured = await pour(page, 150);
      const pouring = await stopCounting(page);
      await startCounting(page);
      await page.waitForTimeout(4000);
      const puffing = await stopCounting(page);
      const backing = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        return `${c.width} x ${c.height} for ${Math.round(c.clientWidth)} x ` +
          `${Math.round(c.clientHeight)} (device scale ${devicePixelRatio})`;
      });
      const session = await page.context().newCDPSession(page);
      await session.send('Performance.enable');
      const { metrics } = await session.send('Performance.getMetrics');
      const js = metrics.find((m) => m.name === 'JSHeapUsedSize')?.value ?? 0;
      const memory = `${mb(await page.evaluate(() => Module.HEAP8.length))} / ${mb(js)}`;
      rows.push([name, `x${cpu}`, `${pouring} (${poured} fish)`, puffing, backing, memory]);
      await browser.close();
    }
  }
  table(['page', 'CPU', 'pouring 150 fish', 'the fish puffing up', 'canvas backing',
    'wasm / JS heap'], rows);
}

if (wanted('files')) files();
const site = await startServer();
const count = countBytes(site.server);
if (wanted('load')) await load(site, count);
if (wanted('frames')) await frames(site);
site.server.close();
