// Drives the web build in Debian's headless Chromium through the DevTools protocol: real touch
// and mouse events, and the page's probe (web/probe.cpp) for what the game shows.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../../web/serve.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

/** The web build's folder, served by the test. */
export const siteFolder = process.env.QUILL_WEB_SITE || join(root, 'build', 'web', 'site');

/** Winning range [low, high] of `jar` in docs/jars.md. */
export function winningRange(jar) {
  const table = readFileSync(join(root, 'docs', 'jars.md'), 'utf8');
  const row = new RegExp(`^\\|\\s*${jar}\\s*\\|\\s*(\\d+) to (\\d+)\\s*\\|`, 'm').exec(table);
  if (!row) throw new Error(`docs/jars.md has no winning range for jar ${jar}`);
  return [Number(row[1]), Number(row[2])];
}

/** Serves the site folder; `options` go to web/serve.mjs (`cut` breaks responses off). */
export async function startServer(options = {}) {
  const server = await serve(siteFolder, 0, options);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

/** Debian's chromium with a fresh profile; `device` is Playwright's context options. */
export async function openBrowser(device) {
  const profile = mkdtempSync(join(tmpdir(), 'quillmoor-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    ignoreDefaultArgs: ['--enable-automation'],
    ...device,
  });
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  return {
    context, page, problems,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/** The probe's view of the game, or null before the game runs. */
export async function probe(page) {
  return page.evaluate(() =>
    window.Module && Module.calledRun && Module._quillmoor_probe
      ? JSON.parse(UTF8ToString(Module._quillmoor_probe())) : null);
}

/** Polls the probe until `test(state)` holds; returns that state. */
export async function waitFor(page, what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let state = null;
  while (Date.now() < end) {
    state = await probe(page);
    if (state && test(state)) return state;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last seen ${JSON.stringify(state)}`);
}

/** Resolves after the page has drawn `count` more animation frames. */
export function nextFrames(page, count = 1) {
  return page.evaluate((n) => new Promise((done) => {
    const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

/** The canvas's box in page (CSS) pixels. */
export async function canvasBox(page) {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
}

/** One finger on the touch screen, at canvas pixels, through the DevTools protocol. */
export async function finger(page) {
  const session = await page.context().newCDPSession(page);
  const box = await canvasBox(page);
  const point = ([x, y]) => [{ x: box.x + x, y: box.y + y, id: 1 }];
  return {
    down: (p) => session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(p) }),
    move: (p) => session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) }),
    up: () => session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
  };
}

/** Waits for the menu with its LEVELS button at rest; returns the probe's state. */
export async function menuAtRest(page) {
  let last = null;
  return waitFor(page, 'the menu at rest', (s) => {
    const still = s.layers.includes('Main_Screen') && s.input && s.levels && last &&
      s.levels[0] === last[0] && s.levels[1] === last[1];
    last = s.levels;
    return still;
  }, 40);
}

/** Taps LEVELS with a short touch drag on it and waits for the level to take input. */
export async function openLevels(page) {
  const menu = await menuAtRest(page);
  const touch = await finger(page);
  const [x, y] = menu.levels;
  await touch.down([x - 6, y]);
  await nextFrames(page, 2);
  await touch.move([x + 6, y]);
  await nextFrames(page, 2);
  await touch.up();
  return waitFor(page, 'the level', (s) => s.layers.includes('PlayArea') && s.input && s.spawnLine, 20);
}

/**
 * Pours `count` fish sweeping to and fro along the spawn line: a move only while fewer are
 * poured or on their way, one a frame, as the autoplayer does. `onHalf` runs halfway.
 */
export async function pour(page, count, onHalf = async () => {}) {
  const state = await probe(page);
  const [[x0, y], [x1]] = state.spawnLine;
  const at = (i) => {
    const phase = i % 90;
    const t = (phase <= 45 ? phase : 90 - phase) / 45;
    return [x0 + (x1 - x0) * t, y];
  };
  const touch = await finger(page);
  let i = 0;
  await touch.down(at(i));
  let halfDone = false;
  for (let guard = 0; guard < count * 12 + 200; ++guard) {
    await nextFrames(page, 1);
    const s = await probe(page);
    if (s.fish >= count) break;
    if (!halfDone && s.fish >= count / 2) {
      halfDone = true;
      await onHalf();
    }
    if (s.fish + (s.spawnPending ? 1 : 0) < count) await touch.move(at(++i));
  }
  await touch.up();
  return (await probe(page)).fish;
}
