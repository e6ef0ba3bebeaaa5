// The browser version end to end in Debian's Chromium: the title picture, a new game saved with
// "W", the page reloaded and the game loaded back to the same tile view, "Q" ending the page, and
// a damaged stored save refused as a missing one is. Fails on any console error or exception in
// the page and on any request leaving the host.
// Usage: node e2e.mjs SITE_FOLDER GFX_FOLDER
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { canvasPixels, load, openBrowser, press, serve, stats } from './browser.mjs';

const [site, gfx] = process.argv.slice(2);
// The 40 x 21 tiles of 16 pixels at the top of the play screen.
const tileView = [0, 0, 640, 336];

const failures = [];
let passed = 0;
const check = (ok, what) => {
  console.log((ok ? 'ok: ' : 'FAILED: ') + what);
  if (ok) passed++;
  else failures.push(what);
};

const same = (a, b) => a.length === b.length && a.every((value, n) => value === b[n]);

// The title picture as the browser's own BMP decoder reads it, to hold the canvas against.
function titlePicture(page) {
  const bytes = readFileSync(join(gfx, 'title.bmp')).toString('base64');
  return page.evaluate(async (base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([data], { type: 'image/bmp' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data);
  }, bytes);
}

// Cuts the stored character file short, in the browser's storage where the page keeps it.
function damageStoredSave(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/murkhollow');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const transaction = open.result.transaction('FILE_DATA', 'readwrite');
          const store = transaction.objectStore('FILE_DATA');
          const path = '/murkhollow/mrkply.dat';
          const read = store.get(path);
          read.onsuccess = () =>
            store.put({ ...read.result, contents: read.result.contents.slice(0, 100) }, path);
          transaction.oncomplete = () => resolve(open.result.close());
          transaction.onerror = () => reject(transaction.error);
        };
      }),
  );
}

const { url, server } = await serve(site);
const { browser, page, faults } = await openBrowser(url);
try {
  await load(page, url);
  check(
    same(await canvasPixels(page, 0, 0, 640, 480), await titlePicture(page)),
    'the title picture is shown',
  );
  check((await page.title()) === 'Murkhollow', 'the page is titled "Murkhollow"');

  // Any key leaves the title for the menu. With nothing saved yet, loading is refused.
  await page.keyboard.press('Space');
  await page.waitForFunction(() => Module.murkStats.waitingForKey, null, { timeout: 30000 });
  await press(page, 'l');
  const refused = await canvasPixels(page, 0, 0, 640, 480);
  // Any key returns to the menu; "n", Enter (the first roll), a name and Enter play.
  await press(page, 'Space', 'n', 'Enter', 'T', 'a', 'm', 's', 'i', 'n', 'Enter');
  await press(page, 'W');
  const saved = await canvasPixels(page, ...tileView);
  check(
    saved.some((value, n) => n % 4 !== 3 && value !== 0),
    'the play screen shows the tile view',
  );

  await page.reload();
  await page.waitForFunction(() => Module.murkStats.presents > 0, null, { timeout: 30000 });
  await page.keyboard.press('Space');
  await page.waitForFunction(() => Module.murkStats.waitingForKey, null, { timeout: 30000 });
  await press(page, 'l');
  const loaded = same(await canvasPixels(page, ...tileView), saved);
  check(loaded, 'the reloaded page loads the same tile view');
  if (!loaded) await page.screenshot({ path: join(site, '..', 'web-test-loaded.png') });

  await page.keyboard.press('Q');
  await page.waitForSelector('#ended', { state: 'visible', timeout: 30000 });
  check(await page.isHidden('#screen'), '"Q" ends the game and the page says so');

  await damageStoredSave(page);
  await page.reload();
  await page.waitForFunction(() => Module.murkStats.presents > 0, null, { timeout: 30000 });
  await page.keyboard.press('Space');
  await page.waitForFunction(() => Module.murkStats.waitingForKey, null, { timeout: 30000 });
  await press(page, 'l');
  check(
    same(await canvasPixels(page, 0, 0, 640, 480), refused),
    'a damaged stored save is refused',
  );
  console.log('frames drawn after the reload:', (await stats(page)).presents);
} catch (error) {
  check(false, 'the test ran to its end: ' + error.message);
  await page.screenshot({ path: join(site, '..', 'web-test-failure.png') }).catch(() => {});
} finally {
  await browser.close();
  server.kill();
}
for (const fault of faults) check(false, fault);
console.log(`browser: ${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
