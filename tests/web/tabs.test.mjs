// Two tabs of the game in one browser: the second says the game is open in another tab and
// starts only when the player asks to play there, after the first has saved and stopped; no
// won level is lost either way.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  browserName, menuAtRest, openBrowser, openLevels, probe, startServer,
} from './game_page.mjs';
import { saved, winLevel } from './page_steps.mjs';

let site;
before(async () => { site = await startServer(); });
after(() => site.server.close());

// A hidden tab gets no frames, and Playwright's Firefox cannot bring one to the front again.
const tabsBroughtToFront = browserName === 'chromium' ? false
  : "Chromium only: Playwright's Firefox leaves a tab that went to the back hidden";

test('a second tab waits, takes over on request after the first saved, and nothing is lost',
  { skip: tabsBroughtToFront }, async () => {
  const browser = await openBrowser({ viewport: { width: 390, height: 844 }, isMobile: true,
    hasTouch: true });
  try {
    const first = browser.page;
    await first.goto(site.url);
    await menuAtRest(first);

    const second = await browser.context.newPage();
    await second.goto(site.url);
    await second.waitForSelector('text=The game is open in another tab.', { timeout: 20000 });
    await second.waitForTimeout(1000);
    assert.equal(await probe(second), null, 'the second tab has not started the game');

    // The first tab wins a level while the second waits (a hidden tab gets no frames, so the
    // player looks at the one they play): the second must start from it.
    await first.bringToFront();
    assert.equal((await winLevel(first)).WhichJarCome, 2);
    await second.bringToFront();
    await second.click('#play-here');
    await first.waitForSelector('text=The game went on in another tab.', { timeout: 20000 });
    assert.equal((await menuAtRest(second)).WhichJarCome, 2, 'the second tab read the won level');
    const stopped = (await probe(first)).frame;
    await second.waitForTimeout(500);
    assert.equal((await probe(first)).frame, stopped, 'the first tab has stopped');

    // And back: the second sees the first level's hint (saved as seen), and the first, asking
    // again, reads both.
    await second.bringToFront();
    assert.equal((await openLevels(second)).FirstIndication, true);
    await saved(second);
    await first.bringToFront();
    await first.click('#play-here-again');
    await second.waitForSelector('text=The game went on in another tab.', { timeout: 30000 });
    const back = await menuAtRest(first);
    assert.equal(back.WhichJarCome, 2);
    assert.equal(back.FirstIndication, true);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});
