// Drives the web build in one of two browser engines, with real touch events and the page's
// probe (web/probe.cpp) for what the game shows. QUILL_BROWSER picks the engine:
// - chromium (the default): Debian's headless Chromium through the DevTools protocol;
// - firefox: Debian's Firefox ESR through WebDriver BiDi. It needs a display (scripts/web_test.sh
//   runs it under Xvfb): headless Firefox gives no WebGL here, and the page then only says so.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, firefox } from 'playwright-core';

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

/** The engine the tests drive: 'chromium' or 'firefox'. */
export const browserName = process.env.QUILL_BROWSER === 'firefox' ? 'firefox' : 'chromium';

// Playwright asks Firefox over BiDi to emulate media features, a command Firefox ESR does not
// have yet; the tests emulate none, so the one answer that matters (success) is given here.
let firefoxPatched = false;
function patchFirefoxLauncher() {
  if (firefoxPatched) return;
  firefoxPatched = true;
  const launcher = firefox._connection.toImpl(firefox)._bidiFirefox;
  const connect = launcher.connectToTransport.bind(launcher);
  launcher.connectToTransport = (transport, options) => {
    const send = transport.send.bind(transport);
    transport.send = (message) => {
      if (message.method !== 'emulation.setMediaFeaturesOverride') return send(message);
      setImmediate(() => transport.onmessage({ id: message.id, type: 'success', result: {} }));
      return undefined;
    };
    return connect(transport, options);
  };
}

function launch(profile, device) {
  if (browserName === 'firefox') {
    patchFirefoxLauncher();
    return firefox.launchPersistentContext(profile, {
      channel: 'moz-firefox',
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: false,
      // A touch page offers the touch interfaces, as a phone's Firefox does.
      firefoxUserPrefs: device.hasTouch ? { 'dom.w3c_touch_events.enabled': 1 } : {},
      ...device,
    });
  }
  // No autoplay switch: sound starts only after a gesture, as in a player's browser.
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    ignoreDefaultArgs: ['--enable-automation'],
    ...device,
  });
}

/** The engine's browser with a fresh profile; `device` is Playwright's context options. */
export async function openBrowser(device) {
  const profile = mkdtempSync(join(tmpdir(), `quillmoor-${browserName}-`));
  const context = await launch(profile, device);
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  const warnings = [];
  page.on('console', (m) => {
    if (m.type() === 'warning' || m.type() === 'error') warnings.push(m.text());
  });
  return {
    context, page, problems, warnings,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Playwright runs page.evaluate() as a user gesture, and a page that has had one may start its
// sound. Reading the page must not unlock what only the player's touch may, so the harness
// reads through the engine's own protocol, without a gesture.
const devToolsSessions = new WeakMap();
const biDiSession = (page) => page._connection.toImpl(page).delegate._session;

/** Runs `fn(arg)` in the page without a user gesture; resolves to its JSON-able result. */
export async function read(page, fn, arg) {
  const json = arg === undefined ? 'null' : JSON.stringify(arg);
  const call = `(async (json) => JSON.stringify(await (${fn})(JSON.parse(json) ?? undefined)))`;
  let text;
  if (browserName === 'firefox') {
    const session = biDiSession(page);
    const answer = await session.send('script.callFunction', {
      functionDeclaration: call, target: { context: session.sessionId }, awaitPromise: true,
      arguments: [{ type: 'string', value: json }],
      userActivation: false,
    }).catch((e) => ({ type: 'exception', exceptionDetails: { text: e.message } }));
    if (answer.type === 'exception') throw new Error(answer.exceptionDetails.text);
    text = answer.result.value;
  } else {
    if (!devToolsSessions.has(page)) devToolsSessions.set(page, await page.context().newCDPSession(page));
    const answer = await devToolsSessions.get(page).send('Runtime.evaluate', {
      expression: `${call}(${JSON.stringify(json)})`, awaitPromise: true, returnByValue: true,
      userGesture: false,
    });
    if (answer.exceptionDetails) {
      throw new Error(answer.exceptionDetails.exception?.description ?? answer.exceptionDetails.text);
    }
    text = answer.result.value;
  }
  return text === undefined ? undefined : JSON.parse(text);
}

/** The probe's view of the game, or null before the game runs. */
export async function probe(page) {
  return read(page, () =>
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
  return read(page, (n) => new Promise((done) => {
    const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

/** The canvas's box in page (CSS) pixels. */
export async function canvasBox(page) {
  return read(page, () => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
}

// Chromium's touch: the DevTools protocol's touch events.
async function devToolsTouch(page) {
  const session = await page.context().newCDPSession(page);
  const send = (type, touchPoints) => session.send('Input.dispatchTouchEvent', { type, touchPoints });
  return {
    down: (x, y) => send('touchStart', [{ x, y, id: 1 }]),
    move: (x, y) => send('touchMove', [{ x, y, id: 1 }]),
    up: () => send('touchEnd', []),
  };
}

// Firefox's touch: WebDriver BiDi's touch pointer actions. Playwright's touchscreen has no BiDi
// side yet, so these go on the page's own BiDi session; the pointer's state carries over from
// one call to the next.
function biDiTouch(page) {
  const session = biDiSession(page);
  const act = (actions) => session.send('input.performActions', {
    context: session.sessionId,
    actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions }],
  });
  const to = (x, y) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y) });
  return {
    down: (x, y) => act([to(x, y), { type: 'pointerDown', button: 0 }]),
    move: (x, y) => act([to(x, y)]),
    up: () => act([{ type: 'pointerUp', button: 0 }]),
  };
}

/** One finger on the touch screen, at canvas pixels. */
export async function finger(page) {
  const touch = browserName === 'firefox' ? biDiTouch(page) : await devToolsTouch(page);
  const box = await canvasBox(page);
  return {
    down: ([x, y]) => touch.down(box.x + x, box.y + y),
    move: ([x, y]) => touch.move(box.x + x, box.y + y),
    up: () => touch.up(),
  };
}

/** Waits for the menu with its LEVELS button at rest; returns the probe's state. */
export async function menuAtRest(page, seconds = 40) {
  let last = null;
  return waitFor(page, 'the menu at rest', (s) => {
    const still = s.layers.includes('Main_Screen') && s.input && s.levels && last &&
      s.levels[0] === last[0] && s.levels[1] === last[1];
    last = s.levels;
    return still;
  }, seconds);
}

/** Waits for the menu at rest and taps LEVELS with a short touch drag on it. */
export async function tapLevels(page) {
  const menu = await menuAtRest(page);
  const touch = await finger(page);
  const [x, y] = menu.levels;
  await touch.down([x - 6, y]);
  await nextFrames(page, 2);
  await touch.move([x + 6, y]);
  await nextFrames(page, 2);
  await touch.up();
}

/** The level once it takes input. */
export function levelTakingInput(page, seconds = 20) {
  return waitFor(page, 'the level', (s) => s.layers.includes('PlayArea') && s.input && s.spawnLine,
    seconds);
}

/** Taps LEVELS and waits for the level to take input. */
export async function openLevels(page) {
  await tapLevels(page);
  return levelTakingInput(page);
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
