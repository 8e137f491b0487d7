// Steps of the page's own tests: a won level, the exit prompt's Quit, the page's screens and
// notices, a page that IndexedDB fails in a given way, and a frame a portal embeds the game in.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';

import {
  browserName, canvasBox, finger, nextFrames, openLevels, pour, waitFor, winningRange,
} from './game_page.mjs';

/** What only Chromium's DevTools protocol can do is skipped in Firefox, saying so. */
export const onlyInChromium = browserName === 'chromium' ? false
  : 'Chromium only: it needs the DevTools protocol';

/** Opens the level the menu leads to and wins it; resolves to the state once it is saved. */
export async function winLevel(page, onHalf = async () => {}) {
  const level = await openLevels(page);
  const [low, high] = winningRange(level.jar);
  const count = Math.round((low + high) / 2);
  assert.equal(await pour(page, count, onHalf), count, 'the pour stops at the count asked for');
  return waitFor(page, `jar ${level.jar} won with ${count} fish`,
    (s) => s.WhichJarCome === level.WhichJarCome + 1, 60);
}

/** Resolves once every save asked for is done; to whether storage kept it. */
export function saved(page) {
  return page.evaluate(() => new Promise((done) => Module.quillmoorWhenSaved(done)));
}

/**
 * From the menu at rest (`menu`, the probe's state): the back gesture opens the exit prompt, which
 * the menu takes 2 s after it is built, and its Quit button, at (254, 400) of the 768 x 1024
 * design (engine/standins/exit_prompt.cpp), ends the game.
 */
export async function quit(page, menu) {
  await waitFor(page, 'the menu taking the back key', (s) => s.frame > menu.frame + 150);
  await page.evaluate(() => history.back());
  await nextFrames(page, 10);
  const box = await canvasBox(page);
  const touch = await finger(page);
  await touch.down([(254 / 768) * box.width, (1 - 400 / 1024) * box.height]);
  await nextFrames(page, 2);
  await touch.up();
  await page.waitForFunction(() => document.body.className === 'thanked', null, { timeout: 10000 });
}

/** The page's screen (the body's class) and the text of its shown notice ('' when none). */
export function pageState(page) {
  return page.evaluate(() => ({
    screen: document.body.className,
    notice: document.getElementById('notice').classList.contains('shown')
      ? document.getElementById('notice').textContent : '',
  }));
}

/** Before the page's scripts run: counts the notices the page shows (window.noticesShown). */
export function countNotices(page) {
  return page.addInitScript(() => {
    window.noticesShown = [];
    document.addEventListener('DOMContentLoaded', () => {
      const notice = document.getElementById('notice');
      if (!notice) return;  // not the game's page
      new MutationObserver(() => {
        if (notice.classList.contains('shown') && notice.dataset.counted !== notice.textContent) {
          notice.dataset.counted = notice.textContent;
          window.noticesShown.push(notice.textContent);
        }
        if (!notice.classList.contains('shown')) delete notice.dataset.counted;
      }).observe(notice, { attributes: true, attributeFilter: ['class'], childList: true });
    });
  });
}

/** Serves a portal's page that shows the game (at `gameUrl`) in a full-page sandboxed frame. */
export async function startPortal(gameUrl, sandbox) {
  const server = createServer((request, response) => {
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }).end(
      '<!doctype html><body style="margin:0">' +
      `<iframe sandbox="${sandbox}" src="${gameUrl}" ` +
      'style="position:fixed;left:0;top:0;width:100%;height:100%;border:0"></iframe>');
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}
