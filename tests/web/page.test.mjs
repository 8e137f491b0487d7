// The page around the game on a phone: a portal's sandboxed frame, the thanks screen and the
// back gesture there, the "turn your phone" hint, "Tap" on touch screens, the screen kept on
// and the buzz during a round, and sharing a picture.
// QUILL_WEB_SHOTS=folder also saves screenshots of the frame, the hint and the thanks.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import {
  browserName, menuAtRest, openBrowser, openLevels, pour, probe, startServer, waitFor,
} from './game_page.mjs';
import { onlyInChromium, pageState, quit, startPortal } from './page_steps.mjs';

const shots = process.env.QUILL_WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });
const shoot = (page, name) => (shots ? page.screenshot({ path: join(shots, name) }) : null);

const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

let site;
before(async () => { site = await startServer(); });
after(() => site.server.close());

// The probe's view of the game in `frame`, polled until `test(state, previous)` holds.
async function inFrame(frame, what, test) {
  let last = null;
  for (let tries = 0; tries < 400; ++tries) {
    const state = await frame.evaluate(() => (window.Module && Module.calledRun &&
      Module._quillmoor_probe ? JSON.parse(UTF8ToString(Module._quillmoor_probe())) : null));
    if (state && test(state, last)) return state;
    last = state;
    await frame.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what} in the frame`);
}

async function inBrowser(device, play) {
  const browser = await openBrowser(device);
  try {
    await play(browser.page);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
}

test('in a portal\'s sandboxed frame without its own origin the game starts and plays, unsaved',
  { skip: onlyInChromium }, () => inBrowser(phone, async (page) => {
    const portal = await startPortal(site.url, 'allow-scripts');
    try {
      await page.goto(portal.url);
      const frame = page.frames().find((f) => f !== page.mainFrame());
      const menu = await inFrame(frame, 'the menu at rest', (s, last) =>
        s.layers.includes('Main_Screen') && s.input && s.levels && last && last.levels &&
        s.levels[0] === last.levels[0] && s.levels[1] === last.levels[1]);
      assert.match((await pageState(frame)).notice, /not saved while the game plays inside this page/);
      await shoot(page, 'portal-frame.png');
      // A tap on LEVELS through the portal's page: the frame fills it from its top-left corner.
      const box = await frame.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { x: r.x, y: r.y };
      });
      const touch = await page.context().newCDPSession(page);
      const at = (dx) => [{ x: box.x + menu.levels[0] + dx, y: box.y + menu.levels[1], id: 1 }];
      await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(-6) });
      await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(6) });
      await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await inFrame(frame, 'the level', (s) => s.layers.includes('PlayArea') && s.input);
    } finally {
      portal.server.close();
    }
  }));

test('quitting shows a clean thanks screen with a way back in, and back leaves the page', () =>
  inBrowser(phone, async (page) => {
    const before = site.url + 'icons/icon-192.png';  // a page of the site before the game's
    await page.goto(before);
    await page.goto(site.url);
    const menu = await menuAtRest(page);
    // Firefox here has no sound device: its game runs silent, music or not.
    if (browserName === 'chromium') await waitFor(page, 'the music', (s) => s.music);
    await quit(page, menu);
    await page.waitForFunction(() => /saved in this browser/.test(
      document.getElementById('thanks-saved').textContent));
    assert.ok(await page.isVisible('text=Thanks for playing!'));
    assert.equal((await probe(page)).music, false, 'no music plays on under the thanks');
    assert.equal(await page.isVisible('#loading'), false, 'no loading panel under the thanks');
    assert.equal(await page.isVisible('#canvas'), false);
    await shoot(page, 'phone-thanks.png');

    await page.click('#play-again');
    await quit(page, await menuAtRest(page));
    // Firefox under Playwright stays on the page at this back (its history of entries a script
    // pushed differs); there it is left unchecked.
    if (browserName === 'chromium') {
      await page.goBack();
      await page.waitForURL(before, { timeout: 5000 });
    }
  }));

// Playwright's Firefox emulates a phone's touch but not its pointer, which stays a mouse's
// ("pointer: fine"), so only Chromium shows what the page does on a phone's finger.
const fingerEmulated = browserName === 'chromium' ? false
  : "Chromium only: Firefox's emulated phone keeps a mouse's pointer";

test('a phone on its side is asked to turn upright; a desktop window of that shape is not',
  { skip: fingerEmulated }, () =>
  (async () => {
    for (const { device, hint } of [
      { device: { ...phone, viewport: { width: 844, height: 390 } }, hint: true },
      { device: { viewport: { width: 1280, height: 600 } }, hint: false },
    ]) {
      await inBrowser(device, async (page) => {
        await page.goto(site.url);
        await menuAtRest(page);
        assert.equal(await page.isVisible('text=Turn your phone upright to play.'), hint);
        assert.equal(await page.isVisible('#canvas'), !hint);
        if (hint) await shoot(page, 'phone-landscape.png');
      });
    }
  })());

test('the page takes a finger for a touch screen (the pause notice says "Tap"), a mouse not',
  { skip: fingerEmulated }, () => (async () => {
    for (const { device, touch } of [{ device: phone, touch: true },
      { device: { viewport: { width: 1280, height: 800 } }, touch: false }]) {
      await inBrowser(device, async (page) => {
        await page.goto(site.url);
        await menuAtRest(page);
        assert.equal(await page.evaluate(() => QuillmoorPage.touchScreen()), touch);
      });
    }
  })());

test('a round keeps the screen on and buzzes at its end; the screens around it let it dim', () =>
  inBrowser(phone, async (page) => {
    await page.addInitScript(() => {
      window.buzzes = [];
      navigator.vibrate = (pattern) => { window.buzzes.push(pattern); return true; };
    });
    await page.goto(site.url);
    await menuAtRest(page);
    const screen = () => page.evaluate(() => QuillmoorPage.screenKeptOn().wanted);
    assert.equal(await screen(), false, 'the menu lets the screen dim');
    await openLevels(page);
    assert.equal(await screen(), true, 'the round keeps it on');
    await pour(page, 10);  // too few: the jar fails
    await waitFor(page, 'the game-over screen', (s) => s.layers.includes('GameOver'), 30);
    assert.equal(await screen(), false, 'the game-over screen lets it dim');
    assert.deepEqual(await page.evaluate(() => window.buzzes), [180], 'one buzz on the failure');
  }));

test('a picture is shared through the share sheet where files are shared, downloaded otherwise',
  () => inBrowser(phone, async (page) => {
    await page.goto(site.url);
    await menuAtRest(page);
    const shared = await page.evaluate(() => new Promise((done) => {
      navigator.canShare = (data) => data.files.length === 1;
      navigator.share = (data) => {
        done({ name: data.files[0].name, type: data.files[0].type, size: data.files[0].size });
        return Promise.resolve();
      };
      Module.quillmoorSharePicture(new Uint8Array([137, 80, 78, 71]), 'ScreenShot.png');
    }));
    assert.deepEqual(shared, { name: 'ScreenShot.png', type: 'image/png', size: 4 });

    // The download is the page's link clicked for the player.
    const downloaded = await page.evaluate(() => new Promise((done) => {
      navigator.canShare = () => false;
      HTMLAnchorElement.prototype.click = function () {
        done({ name: this.download, blob: this.href.startsWith('blob:') });
      };
      Module.quillmoorSharePicture(new Uint8Array([137, 80, 78, 71]), 'ScreenShot.png');
    }));
    assert.deepEqual(downloaded, { name: 'ScreenShot.png', blob: true });
  }));
