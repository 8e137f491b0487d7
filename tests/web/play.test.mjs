// The web build played in a browser (game_page.mjs: Chromium or Firefox) with real touch events:
// a quiet load, sound only after a touch, the menu, a won level, the progress kept across a
// reload, a damaged store set aside, and the same pour on a phone whose canvas is drawn coarser
// when frames do not keep up.
// QUILL_WEB_SHOTS=folder also saves screenshots of the menu, the pour and the won dial.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import {
  browserName, canvasBox, finger, menuAtRest, nextFrames, openBrowser, pour, read, startServer,
  waitFor,
} from './game_page.mjs';
import { winLevel } from './page_steps.mjs';

const kWindowAspect = (0.78 * 768) / 1024;  // engine/include/engine/window_shape.h
const shots = process.env.QUILL_WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });
const shoot = (page, name) =>
  (shots ? page.screenshot({ path: join(shots, `${browserName}-${name}`) }) : null);

let site;
before(async () => { site = await startServer(); });
after(() => site.server.close());

// Plays the level the menu opens and pours the middle of its jar's winning range (shots of the
// pour and the won dial); returns the state once the win is saved.
async function winFirstLevel(page, name) {
  const won = await winLevel(page, () => shoot(page, `${name}-pour.png`));
  await shoot(page, `${name}-won.png`);
  return won;
}

// What Chromium itself says on every load, not the page: its software GL in this headless test
// notes each read-back of the canvas for the compositor, and it calls deprecated the Web Audio
// node that SDL 2.26 plays sound through. Firefox says neither.
const browserNotes = [/GL Driver Message/, /ScriptProcessorNode is deprecated/];

// Opens the page in a fresh browser of `device`, checks the load logged nothing, runs
// `play(page)`, and checks no script failed.
async function inBrowser(device, play) {
  const browser = await openBrowser(device);
  try {
    await browser.page.goto(site.url);
    await menuAtRest(browser.page);
    assert.deepEqual(browser.warnings.filter((w) => !browserNotes.some((n) => n.test(w))), [],
      'a clean load logs no warnings or errors');
    await play(browser.page);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
}

function assertLetterboxed(box, viewport) {
  assert.ok(Math.abs(box.width / box.height - kWindowAspect) < 0.01, `shape ${JSON.stringify(box)}`);
  const fitsWidth = Math.abs(box.width - viewport.width) < 1.5;
  const fitsHeight = Math.abs(box.height - viewport.height) < 1.5;
  assert.ok(fitsWidth || fitsHeight, 'as large as the page allows');
  assert.ok(Math.abs(box.x * 2 + box.width - viewport.width) < 1.5, 'centred across');
  assert.ok(Math.abs(box.y * 2 + box.height - viewport.height) < 1.5, 'centred down');
}

test('a laptop page: the menu, a won level, progress kept over reloads, a damaged store set aside',
  () => inBrowser({ viewport: { width: 1280, height: 800 }, hasTouch: true }, async (page) => {
    await shoot(page, 'laptop-menu.png');
    assertLetterboxed(await canvasBox(page), { width: 1280, height: 800 });
    const sound = () => read(page, () => Module.SDL2.audioContext.state);
    assert.equal(await sound(), 'suspended', 'no sound before the player touches the page');

    const won = await winFirstLevel(page, 'laptop');
    assert.equal(won.WhichJarCome, 2);
    // Firefox under Xvfb has no sound device here: its audio context never starts, touched or
    // not (nor with autoplay allowed), so only Chromium can show the touch starting it.
    if (browserName === 'chromium') {
      assert.equal(await sound(), 'running', 'sound runs once the player has touched the page');
      await waitFor(page, 'the music, once its file has streamed in', (s) => s.music);
    }

    // A short pour fails the next level; the game-over screen saves the best score.
    await waitFor(page, 'the next level', (s) => s.layers.includes('PlayArea') && s.input &&
      s.fish === 0, 30);
    await pour(page, 20);
    const over = await waitFor(page, 'a saved best score', (s) => s.BestScore > 0, 60);

    await page.waitForFunction(() => !Module.quillmoorSaving());
    await page.reload();
    const again = await menuAtRest(page);
    assert.equal(again.WhichJarCome, 2, 'the level reached survives a reload');
    assert.equal(again.BestScore, over.BestScore, 'the best score survives a reload');

    // The page turned on its side (taller than wide): the canvas follows.
    const turned = { width: 800, height: 1280 };
    await page.setViewportSize(turned);
    await nextFrames(page, 3);
    assertLetterboxed(await canvasBox(page), turned);

    await page.evaluate(() => {
      FS.writeFile('/data/settings.dat', 'quillmoor-settings 1\nthis is not a settings file\n');
      Module.quillmoorSaveLasting();
    });
    await page.waitForFunction(() => !Module.quillmoorSaving());
    await page.reload();
    const fresh = await menuAtRest(page);
    assert.equal(fresh.WhichJarCome, 1, 'the game starts from defaults');
    const aside = await page.evaluate(() => FS.readFile('/data/settings.dat.damaged-1',
      { encoding: 'utf8' }));
    assert.match(aside, /this is not a settings file/, 'the damaged store is kept aside');

    // The browser's back gesture is the back key, which the menu takes 2 s after it is built:
    // the exit prompt. Its Quit button sits at (254, 400) of the 768 x 1024 design
    // (engine/standins/exit_prompt.cpp); a page cannot close itself, so Quit says thanks.
    await waitFor(page, 'the menu taking the back key', (s) => s.frame > fresh.frame + 150);
    await page.evaluate(() => history.back());
    await nextFrames(page, 10);
    await shoot(page, 'laptop-exit-prompt.png');
    const box = await canvasBox(page);
    const touch = await finger(page);
    await touch.down([(254 / 768) * box.width, (1 - 400 / 1024) * box.height]);
    await nextFrames(page, 2);
    await touch.up();
    await page.waitForFunction(() => document.body.className === 'thanked', null,
      { timeout: 10000 });
    assert.ok(await page.isVisible('text=Thanks for playing!'));
  }));

// The canvas's backing widths seen, in order, until it is `target` wide or 40 s have passed.
async function backingWidths(page, target) {
  const seen = [];
  const end = Date.now() + 40000;
  while (Date.now() < end) {
    const width = await read(page, () => document.getElementById('canvas').width);
    if (seen.at(-1) !== width) seen.push(width);
    if (width === target) break;
    await page.waitForTimeout(100);
  }
  return seen;
}

// What the player sees of the canvas, whatever its backing scale: a screenshot of it averaged
// into 10 x 17 cells, as RGB values.
async function pictureCells(page) {
  const png = await page.screenshot({ clip: await canvasBox(page) });
  return read(page, async (data) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${data}`;
    await picture.decode();
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [picture.width, picture.height];
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const [across, down] = [10, 17];
    const sums = new Array(across * down * 3).fill(0);
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const cell = Math.floor((y * down) / canvas.height) * across +
          Math.floor((x * across) / canvas.width);
        for (let c = 0; c < 3; ++c) sums[cell * 3 + c] += pixels[(y * canvas.width + x) * 4 + c];
      }
    }
    const perCell = (canvas.width / across) * (canvas.height / down);
    return sums.map((s) => s / perCell);
  }, png.toString('base64'));
}

const meanDifference = (a, b) => a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0) / a.length;

test('a phone at device scale 3: the same pour by touch, on a canvas drawn coarser while ' +
  'frames do not keep up', () =>
  inBrowser({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true }, async (page) => {
    await shoot(page, 'phone-menu.png');
    const box = await canvasBox(page);
    assertLetterboxed(box, { width: 390, height: 844 });
    const sharp = await pictureCells(page);

    // Frames that cannot keep up on any machine: each one holds the page for 45 ms. The canvas
    // steps down from the device's scale (a fast machine shows it at 3 until now) to 2, 1.5, 1.
    await read(page, () => {
      const spin = () => {
        const end = performance.now() + 45;
        while (performance.now() < end);
        if (window.quillmoorSpin) requestAnimationFrame(spin);
      };
      window.quillmoorSpin = true;
      requestAnimationFrame(spin);
    });
    const steps = [3, 2, 1.5, 1].map((scale) => Math.round(box.width * scale));
    const seen = await backingWidths(page, steps.at(-1));
    await read(page, () => { window.quillmoorSpin = false; });
    assert.deepEqual(seen, steps.slice(steps.indexOf(seen[0])), 'one step at a time, down to 1');
    await nextFrames(page, 5);
    await shoot(page, 'phone-menu-coarse.png');
    const difference = meanDifference(await pictureCells(page), sharp);
    assert.ok(difference < 5, `the same picture, only softer (differs by ${difference.toFixed(1)})`);

    // Touches still land where the player sees things: the pour is played at scale 1.
    const won = await winFirstLevel(page, 'phone');
    assert.equal(won.WhichJarCome, 2);
  }));
