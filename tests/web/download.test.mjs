// The page over a slow or dropping connection. The first frame waits only for the first asset
// pack; a level asked for before its pack has streamed in waits with a spinner. The test server
// breaks the first pack off part-way, as a phone losing its signal does: the loader tries
// again by itself, and when the download keeps failing it says so and offers Retry, which
// starts the game once the connection is back.
// QUILL_WEB_SHOTS=folder also saves screenshots of the spinner and the level after it.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import {
  levelTakingInput, menuAtRest, nextFrames, openBrowser, probe, read, startServer, tapLevels,
  waitFor,
} from './game_page.mjs';

const shots = process.env.QUILL_WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });
const shoot = (page, name) => (shots ? page.screenshot({ path: join(shots, name) }) : null);

const kCutAfterBytes = 40000;
// The service worker would fetch the packs once more for its cache: this test counts the loader's.
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true,
  serviceWorkers: 'block' };

// Serves the site, breaking the `pack` off while `breakOff(asked)` holds (asked: how many
// times it was asked for, this one included).
async function droppingServer(breakOff, pack = 'first') {
  let asked = 0;
  const packPath = new RegExp(`^/${pack}\\.[0-9a-f]+\\.pack$`);
  const site = await startServer({
    cut: (path) => (packPath.test(path) && breakOff(++asked) ? kCutAfterBytes : null),
  });
  return { ...site, asked: () => asked };
}

async function withPage(site, play) {
  const browser = await openBrowser(phone);
  try {
    await play(browser.page);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
    site.server.close();
  }
}

test('a pack broken off twice is fetched again and the game starts', async () => {
  const site = await droppingServer((asked) => asked <= 2);
  await withPage(site, async (page) => {
    await page.goto(site.url);
    await menuAtRest(page);
    assert.equal(site.asked(), 3, 'two broken downloads, then a whole one');
  });
});

test('a download that keeps breaking off says so; Retry starts the game when it works again',
  async () => {
    let connected = false;
    const site = await droppingServer(() => !connected);
    await withPage(site, async (page) => {
      await page.goto(site.url);
      const retry = page.locator('#retry');
      await retry.waitFor({ state: 'visible', timeout: 30000 });
      assert.match(await page.textContent('#status'), /download stopped/);
      const tries = site.asked();
      assert.ok(tries >= 3, `tried ${tries} times before asking`);
      assert.equal(await probe(page), null, 'the game has not started');

      connected = true;
      await retry.click();
      await menuAtRest(page);
      assert.equal(site.asked(), tries + 1);
    });
  });

test('a level asked for before its pack came waits with a spinner, then plays the jar that streamed in',
  async () => {
    let release;
    const streamed = new Promise((done) => { release = done; });
    const site = await startServer({ hold: (path) => (/^\/play\./.test(path) ? streamed : null) });
    await withPage(site, async (page) => {
      await page.goto(site.url);
      await tapLevels(page);
      const spinning = (s) => s.layers.some((layer) => layer.endsWith('AssetWaitSpinner'));
      await waitFor(page, 'the spinner', spinning);
      await nextFrames(page, 30);
      const waiting = await probe(page);
      assert.ok(spinning(waiting) && waiting.layers.includes('Main_Screen'),
        `the menu waits under the spinner: ${waiting.layers}`);
      await shoot(page, 'stream-spinner.png');

      release();
      const level = await levelTakingInput(page, 30);
      assert.equal(level.jar, 1);
      assert.ok(!spinning(level));
      await shoot(page, 'stream-level.png');
    });
  });

test('a pack streaming in behind the menu that keeps breaking off says so; Retry brings it',
  async () => {
    let connected = false;
    const site = await droppingServer(() => !connected, 'shop');
    await withPage(site, async (page) => {
      await page.goto(site.url);
      await menuAtRest(page);
      const banner = page.locator('#stream-problem');
      await banner.waitFor({ state: 'visible', timeout: 30000 });
      assert.match(await banner.textContent(), /did not download/);
      const shopPending = () => read(page, () => Module.quillmoorAssetPending('Shop_BG.png'));
      assert.equal(await shopPending(), true);
      const before = await probe(page);
      await nextFrames(page, 10);
      assert.ok((await probe(page)).frame > before.frame, 'the game plays on under the message');

      connected = true;
      await banner.locator('button').click();
      await page.waitForFunction(() => !Module.quillmoorAssetPending('Shop_BG.png'), null,
        { timeout: 30000 });
      assert.ok(await banner.isHidden());
    });
  });
