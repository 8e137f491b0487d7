// Installed and offline: the manifest as Chromium reads it, an offline start after a first visit
// that keeps the saved progress, and a second build's deployment picked up through the page's
// offer to reload, without mixing the files of the two builds.
// QUILL_WEB_SHOTS=folder also saves the manifest as read, the offline start and the offer.
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { serve } from '../../web/serve.mjs';
import { menuAtRest, openBrowser, openLevels, siteFolder } from './game_page.mjs';
import { onlyInChromium, saved } from './page_steps.mjs';

const shots = process.env.QUILL_WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });
const shoot = (page, name) => (shots ? page.screenshot({ path: join(shots, name) }) : null);
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

// A copy of the built site, served, that a test may deploy a new build into.
async function deployedSite() {
  const folder = mkdtempSync(join(tmpdir(), 'quillmoor-site-'));
  cpSync(siteFolder, folder, { recursive: true });
  const server = await serve(folder);
  return {
    folder, url: `http://127.0.0.1:${server.address().port}/`,
    close() { server.close(); rmSync(folder, { recursive: true, force: true }); },
  };
}

async function inPhone(play) {
  const site = await deployedSite();
  const browser = await openBrowser(phone);
  try {
    await play(browser.page, site);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
    site.close();
  }
}

// Resolves once the page is served by a worker that has every file of the build kept.
function offlineReady(page) {
  return page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !!(navigator.serviceWorker.controller && registration && registration.active &&
      (await caches.keys()).some((name) => name.startsWith('quillmoor-')));
  }, null, { timeout: 30000, polling: 200 });
}

test('Chromium reads the manifest and finds the page installable', { skip: onlyInChromium },
  () => inPhone(async (page, site) => {
    await page.goto(site.url);
    await menuAtRest(page);
    await offlineReady(page);
    const devTools = await page.context().newCDPSession(page);
    const read = await devTools.send('Page.getAppManifest');
    assert.deepEqual(read.errors, []);
    const manifest = JSON.parse(read.data);
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`),
      ['192x192 any', '512x512 any', '512x512 maskable']);
    assert.deepEqual((await devTools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    assert.equal(await page.evaluate(() =>
      document.querySelector('meta[name=theme-color]').content), manifest.theme_color);
    if (shots) {
      // What Chromium read, laid out on a page of its own with the icons it names.
      const icons = manifest.icons.map((i) =>
        `<figure><img src="${new URL(i.src, site.url)}" width="128"><figcaption>${i.sizes} ${i.purpose}</figcaption></figure>`).join('');
      await page.setContent(`<body style="font:15px sans-serif;background:#eee"><h2>${read.url}</h2>` +
        `<p>errors: ${JSON.stringify(read.errors)}; installability errors: none</p>` +
        `<pre>${JSON.stringify(manifest, null, 1).replace(/</g, '&lt;')}</pre>` +
        `<div style="display:flex;gap:12px">${icons}</div>`);
      await page.waitForTimeout(300);
      await shoot(page, 'manifest-as-read.png');
    }
  }));

test('after a first visit the game starts offline and keeps the saved progress', () =>
  inPhone(async (page, site) => {
    await page.goto(site.url);
    await menuAtRest(page);
    await offlineReady(page);
    // The first level's hint, once seen, is saved as seen: the progress to keep.
    assert.equal((await openLevels(page)).FirstIndication, true);
    assert.equal(await saved(page), true);

    await page.context().setOffline(true);
    await page.reload();
    const offline = await menuAtRest(page);
    assert.equal(offline.FirstIndication, true, 'the progress kept');
    await shoot(page, 'offline-start.png');
    await page.context().setOffline(false);
  }));

test('a second build deployed is offered, and the reload brings all of it and only it', () =>
  inPhone(async (page, site) => {
    await page.goto(site.url);
    await menuAtRest(page);
    await offlineReady(page);
    const first = await page.evaluate(() => caches.keys());

    // The next build: its page differs (without compressed twins, which would be the first
    // build's), and so does its list's build.
    const pagePath = join(site.folder, 'index.html');
    writeFileSync(pagePath, readFileSync(pagePath, 'utf8')
      .replace('<title>', '<meta name="quillmoor-build" content="second">\n<title>'));
    for (const twin of ['.br', '.gz']) rmSync(pagePath + twin, { force: true });
    const listPath = join(site.folder, 'asset-list.json');
    const list = JSON.parse(readFileSync(listPath, 'utf8'));
    list.build = `second-${list.build}`;
    writeFileSync(listPath, JSON.stringify(list));

    // The running page is the first build's, served from its cache, until the player agrees.
    await page.reload();
    await menuAtRest(page);
    await page.waitForSelector('#update', { state: 'visible', timeout: 30000 });
    assert.equal(await page.$('meta[name=quillmoor-build]'), null, 'still the first build');
    await shoot(page, 'update-offer.png');
    await page.click('#update-now');
    await page.waitForSelector('meta[name=quillmoor-build]', { state: 'attached', timeout: 30000 });
    await menuAtRest(page);
    const now = await page.evaluate(() => caches.keys());
    assert.deepEqual(now, [`quillmoor-${list.build}`], `the first build's cache ${first} is gone`);
  }));
