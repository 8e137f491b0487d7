// Measures the web build in headless Chromium (software WebGL): download size (plain and
// gzip), time from navigation to the menu at rest, frames per second during a level holding
// 150 fish, and the page's memory. Run from tests/web (its node_modules):
//   cd tests/web && node ../../bench/web/measure.mjs [width height]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import {
  menuAtRest, openBrowser, openLevels, pour, siteFolder, startServer,
} from '../../tests/web/game_page.mjs';

const [width, height] = [Number(process.argv[2] || 540), Number(process.argv[3] || 924)];
const kb = (n) => `${(n / 1024 / 1024).toFixed(2)} MB`;

let plain = 0;
let packed = 0;
for (const file of ['index.html', 'quillmoor.js', 'quillmoor.wasm', 'quillmoor.data']) {
  const bytes = readFileSync(join(siteFolder, file));
  const gz = gzipSync(bytes, { level: 9 }).length;
  plain += bytes.length;
  packed += gz;
  console.log(`${file.padEnd(16)} ${kb(bytes.length).padStart(9)}  gzip ${kb(gz).padStart(9)}`);
}
console.log(`${'download'.padEnd(16)} ${kb(plain).padStart(9)}  gzip ${kb(packed).padStart(9)}`);

const site = await startServer();
const browser = await openBrowser({ viewport: { width, height }, hasTouch: true });
const { page } = browser;
await page.goto(site.url);
await menuAtRest(page);
const [started, toMenu] = await page.evaluate(() => [Module.quillmoorStartedAt, performance.now()]);
console.log(`page load to the game's first frame: ${(started / 1000).toFixed(2)} s, to the menu ` +
  `at rest (buttons slid in): ${(toMenu / 1000).toFixed(2)} s (viewport ${width} x ${height})`);

await openLevels(page);
// Animation frames shown and game frames run, from now until stopped.
const startCounting = () => page.evaluate(() => {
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
const stopCounting = (what) => page.evaluate((label) => {
  const c = window.quillmoorCount;
  c.running = false;
  const game = JSON.parse(UTF8ToString(Module._quillmoor_probe()));
  const seconds = (performance.now() - c.start) / 1000;
  return `${label} (${seconds.toFixed(1)} s, ${game.fish ?? 'no'} fish at the end): ` +
    `${((game.frame - c.first) / seconds).toFixed(1)} game frames/s, ` +
    `${(c.shown / seconds).toFixed(1)} animation frames/s, longest gap ${c.worst.toFixed(1)} ms`;
}, what);
await startCounting();
await pour(page, 150);
console.log(await stopCounting('pouring 150 fish'));
await startCounting();
await page.waitForTimeout(4000);
console.log(await stopCounting('the 150 fish puffing up'));

const session = await page.context().newCDPSession(page);
await session.send('Performance.enable');
const { metrics } = await session.send('Performance.getMetrics');
const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
const wasm = await page.evaluate(() => Module.HEAP8.length);
console.log(`memory: wasm heap ${kb(wasm)}, JS heap used ${kb(metric('JSHeapUsedSize'))} ` +
  `of ${kb(metric('JSHeapTotalSize'))}`);
await browser.close();
site.server.close();
