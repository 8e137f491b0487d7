// The page over a connection that drops: the test server breaks the first asset pack off
// part-way, as a phone losing its signal does. The loader tries again by itself; when the
// download keeps failing it says so and offers Retry, which starts the game once the
// connection is back.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { menuAtRest, openBrowser, probe, startServer } from './game_page.mjs';

const kCutAfterBytes = 40000;
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

// Serves the site, breaking the first pack off while `breakOff(asked)` holds (asked: how many
// times it was asked for, this one included).
async function droppingServer(breakOff) {
  let asked = 0;
  const site = await startServer({
    cut: (path) => (/^\/first\.[0-9a-f]+\.pack$/.test(path) && breakOff(++asked)
      ? kCutAfterBytes : null),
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
