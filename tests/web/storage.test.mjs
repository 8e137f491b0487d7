// The player's progress when the browser's storage fails: IndexedDB absent, refused or full.
// The game always plays, says once on screen that progress is not kept, and saves again by
// itself once it can; progress stored by earlier builds (entries as emscripten's IDBFS wrote
// them, a timestamp of the wrong type among them) is read and saved over as it should be.
// QUILL_WEB_SHOTS=folder also saves a screenshot of the notice.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { menuAtRest, openBrowser, openLevels, startServer } from './game_page.mjs';
import { countNotices, pageState, quit, saved } from './page_steps.mjs';

let site;
before(async () => { site = await startServer(); });
after(() => site.server.close());

const shots = process.env.QUILL_WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });

const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

// Set before the page's scripts run, each breaks IndexedDB as some browser or setting does.
// "full" stands for an exceeded quota: Chromium's quota override does not reach IndexedDB's
// writes here, so a write's transaction is aborted with the error the browser gives then.
const breakages = {
  absent: () => Object.defineProperty(window, 'indexedDB', { value: undefined }),
  refused: () => Object.defineProperty(window, 'indexedDB', {
    get() { throw new DOMException('site data is blocked', 'SecurityError'); },
  }),
  unopenable: () => {
    IDBFactory.prototype.open = () => { throw new DOMException('denied', 'UnknownError'); };
  },
  full: () => {
    window.storageFull = true;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      if (window.storageFull) {
        const transaction = this.transaction;
        Object.defineProperty(transaction, 'error', {
          get: () => new DOMException('the quota is exceeded', 'QuotaExceededError'),
        });
        queueMicrotask(() => { try { transaction.abort(); } catch (e) { /* done already */ } });
      }
      return request;
    };
  },
};

async function inPhone(play) {
  const browser = await openBrowser(phone);
  try {
    await play(browser.page, browser.context);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
}

test('without storage the game plays, says so once, and the thanks do not claim it saved', () =>
  inPhone(async (first, context) => {
    await first.close();
    const cases = [
      { breakage: 'absent', words: /gives the game no storage/ },
      { breakage: 'refused', words: /does not let the game keep your progress/ },
      { breakage: 'unopenable', words: /does not let the game keep your progress/ },
    ];
    for (const { breakage, words } of cases) {
      const tab = await context.newPage();
      await countNotices(tab);
      await tab.addInitScript(breakages[breakage]);
      await tab.goto(site.url);
      await menuAtRest(tab);
      assert.match((await pageState(tab)).notice, words, breakage);
      if (shots) await tab.screenshot({ path: join(shots, `storage-${breakage}.png`) });
      // The level's first-hint save fails too, and is not said again.
      await openLevels(tab);
      assert.equal(await saved(tab), false, breakage);
      assert.equal((await tab.evaluate(() => window.noticesShown)).length, 1, breakage);
      if (breakage === 'absent') {
        await tab.reload();
        await quit(tab, await menuAtRest(tab));
        await tab.waitForFunction(() => !/Saving/.test(document.getElementById('thanks-saved').textContent));
        assert.equal(await tab.textContent('#thanks-saved'),
          'Your progress could not be saved in this browser.');
      }
      await tab.close();
    }
  }));

// The first level's hint is shown once and saved as seen ("FirstIndication"): the progress that
// these tests keep or lose.
test('a full storage loses no progress: said once, saved again by itself once there is room', () =>
  inPhone(async (page) => {
    await countNotices(page);
    await page.addInitScript(breakages.full);
    await page.addInitScript(() => { window.storageFull = false; });
    await page.goto(site.url);
    assert.equal((await menuAtRest(page)).FirstIndication, false);
    assert.equal(await saved(page), true);

    await page.evaluate(() => { window.storageFull = true; });
    assert.equal((await openLevels(page)).FirstIndication, true, 'the hint was seen');
    assert.equal(await saved(page), false);
    await page.evaluate(() => Module.quillmoorSaveLasting());
    assert.equal(await saved(page), false);
    const said = await page.evaluate(() => window.noticesShown);
    assert.equal(said.length, 1, `said once: ${JSON.stringify(said)}`);
    assert.match(said[0], /storage is full/);

    // Room again: the next try (in a few seconds, with no save asked for) keeps it.
    await page.evaluate(() => { window.storageFull = false; });
    await page.waitForFunction(() => /saved again/.test(document.getElementById('notice').textContent),
      null, { timeout: 30000 });
    await page.reload();
    assert.equal((await menuAtRest(page)).FirstIndication, true, 'what was seen is kept');
  }));

// The settings file with "WhichJarCome" set to `level` (its end line's FNV-1a checksum redone).
function withLevel(text, level) {
  const lines = text.split('\n').filter((line) => line && !line.startsWith('end '));
  const body = lines.map((line) => (line.startsWith('i WhichJarCome ') ? `i WhichJarCome ${level}` : line))
    .join('\n') + '\n';
  let hash = 0xcbf29ce484222325n;
  for (const byte of new TextEncoder().encode(body)) {
    hash = ((hash ^ BigInt(byte)) * 0x100000001b3n) & 0xffffffffffffffffn;
  }
  return `${body}end ${lines.length - 1} ${hash.toString(16).padStart(16, '0')}\n`;
}

test('progress an earlier build stored is read, whatever its timestamp, and saved over', () =>
  inPhone(async (page) => {
    await countNotices(page);
    await page.goto(site.url);
    await menuAtRest(page);
    await saved(page);
    const stored = withLevel(await page.evaluate(() =>
      FS.readFile('/data/settings.dat', { encoding: 'utf8' })), 3);

    // Off the game's page, the store as an earlier build left it: a number for a timestamp,
    // and an entry that is no file at all.
    await page.goto(site.url + 'icons/icon-192.png');
    await page.evaluate((text) => new Promise((done, failed) => {
      const open = indexedDB.open('/data', 21);
      open.onsuccess = () => {
        const transaction = open.result.transaction(['FILE_DATA'], 'readwrite');
        const files = transaction.objectStore('FILE_DATA');
        files.put({ timestamp: 1700000000000, mode: 33206, contents: new TextEncoder().encode(text) },
          '/data/settings.dat');
        files.put({ timestamp: new Date(), mode: 'a file' }, '/data/not-a-file');
        transaction.oncomplete = () => { open.result.close(); done(); };
        transaction.onabort = () => failed(transaction.error);
      };
      open.onerror = () => failed(open.error);
    }), stored);

    await page.goto(site.url);
    assert.equal((await menuAtRest(page)).WhichJarCome, 3, 'the stored level is read');
    await openLevels(page);  // its first-hint save
    assert.equal(await saved(page), true, 'and saved over');
    assert.deepEqual(await page.evaluate(() => window.noticesShown), []);
    const entry = await page.evaluate(() => new Promise((done) => {
      const open = indexedDB.open('/data', 21);
      open.onsuccess = () => {
        const files = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA');
        const keys = files.getAllKeys();
        const one = files.get('/data/settings.dat');
        files.transaction.oncomplete = () => done({
          keys: keys.result, dated: one.result.timestamp instanceof Date,
        });
      };
    }));
    assert.deepEqual(entry.keys, ['/data/settings.dat']);
    assert.ok(entry.dated, 'its timestamp is a date again');
    await page.reload();
    assert.equal((await menuAtRest(page)).WhichJarCome, 3);
  }));
