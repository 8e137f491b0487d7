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
const toMenu = await page.evaluate(() => performance.now());
console.log(`page load to the menu at rest: ${(toMenu / 1000).toFixed(2)} s (viewport ${width} x ${height})`);

await openLevels(page);
await pour(page, 150);
const fps = await page.evaluate(() => new Promise((done) => {
  const start = performance.now();
  const first = JSON.parse(UTF8ToString(Module._quillmoor_probe())).frame;
  let shown = 0;
  let worst = 0;
  let last = start;
  const step = (now) => {
    ++shown;
    worst = Math.max(worst, now - last);
    last = now;
    if (now - start < 10000) {
      requestAnimationFrame(step);
      return;
    }
    const game = JSON.parse(UTF8ToString(Module._quillmoor_probe()));
    const seconds = (now - start) / 1000;
    done({ shown: shown / seconds, game: (game.frame - first) / seconds, worst, fish: game.fish });
  };
  requestAnimationFrame(step);
}));
console.log(`level with ${fps.fish} fish, 10 s: ${fps.game.toFixed(1)} game frames/s, ` +
  `${fps.shown.toFixed(1)} animation frames/s, longest gap ${fps.worst.toFixed(1)} ms`);

const session = await page.context().newCDPSession(page);
await session.send('Performance.enable');
const { metrics } = await session.send('Performance.getMetrics');
const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
const wasm = await page.evaluate(() => Module.HEAP8.length);
console.log(`memory: wasm heap ${kb(wasm)}, JS heap used ${kb(metric('JSHeapUsedSize'))} ` +
  `of ${kb(metric('JSHeapTotalSize'))}`);
await browser.close();
site.server.close();
