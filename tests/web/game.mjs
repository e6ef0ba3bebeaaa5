// What the tests do with the game's page in any engine: waits on what the game reports, keys that
// wait for the game to sit down again, and the canvas read back.
const limitMs = 30000;

// Checks the condition in the page every few milliseconds for up to a second, so one round trip
// to the driver covers many checks; an error thrown by the condition counts as "not yet".
function pollInPage({ source, arg, sliceMs }) {
  const condition = new Function(`return (${source});`)();
  const end = performance.now() + sliceMs;
  return new Promise((resolve) => {
    const attempt = () => {
      let value;
      try {
        value = condition(arg);
      } catch {
        value = undefined;
      }
      if (value || performance.now() > end) resolve(value || null);
      else setTimeout(attempt, 10);
    };
    attempt();
  });
}

// A page that is being left for another (a button that opens a replay) has no page to ask until
// the next one is there: the wait asks again. WebKit's driver says it could not parse the script's
// result when the page went away while the script ran.
const navigating = /context was destroyed|navigat|could not parse script result/i;

// Waits until condition(arg), run in the page, is true; fails after the limit with what.
export async function waitFor(tab, what, condition, arg = null, timeoutMs = limitMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await tab
      .evaluate(pollInPage, { source: String(condition), arg, sliceMs: 1000 })
      .catch((error) => {
        if (navigating.test(error.message) && Date.now() <= deadline) return undefined;
        throw error;
      });
    if (value) return value;
    if (Date.now() > deadline) throw new Error('timed out waiting for ' + what);
  }
}

export const stats = (tab) => tab.evaluate(() => ({ ...Module.murkStats }));

// Waits on the test's side until condition() (which may be asynchronous: a request the server saw,
// a fault the driver reported, a page another page opens) is truthy, asking every 20 ms; fails
// after the limit with what.
export async function poll(what, condition, timeoutMs = limitMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('timed out waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Waits, for at most 20 s, until what the page has asked for has arrived or failed: the rest of the
// game's files (which a replay page that goes on to refuse its recording fetches as well) and each
// song asked for, including one the game asks for meanwhile (the death's, as a game ends). A page
// left while one is on its way cuts it short, which Firefox reports as an error of the page (the
// runtime's, or the offline worker's).
export const pageSettled = (tab) =>
  tab
    .evaluate(async () => {
      const { murk } = globalThis;
      const started = () => murk?.files && window.Module?.murkStats?.presents > 0;
      const failed = () => !document.getElementById('failed')?.hidden;
      const end = performance.now() + 20000;
      while (started() && !murk.files.complete && !failed() && performance.now() < end) {
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
      const songs = () => (murk?.music?.songs || []).filter(Boolean);
      let asked;
      do {
        asked = songs().length;
        await Promise.race([
          Promise.allSettled([murk?.files?.rest, ...songs().map((song) => song.fetched)]),
          new Promise((resolve) => setTimeout(resolve, Math.max(0, end - performance.now()))),
        ]);
      } while (songs().length > asked && performance.now() < end);
    })
    .catch(() => {});

// Opens url in the tab. A page left with a game in play would ask first, which the drivers answer
// differently, so its question is taken away before it is left: the tests read whether leaving
// asks by dispatching the event themselves.
export async function visit(tab, url) {
  await pageSettled(tab);
  await tab
    .evaluate(() =>
      window.addEventListener('beforeunload', (event) => event.stopImmediatePropagation(), true),
    )
    .catch(() => {});
  await tab.goto(url);
}

// Passes the start gate with a key (or a click where the key does not arrive), then waits for the
// first frame, the title picture; a page that reports it could not start fails at once.
export async function waitForTitle(tab) {
  const gate = await waitFor(
    tab,
    'the start gate',
    () =>
      (!document.getElementById('gate').hidden &&
        !document.getElementById('loading').hidden &&
        'waiting') ||
      (window.Module && Module.murkStats && Module.murkStats.presents > 0 && 'passed') ||
      (!document.getElementById('failed').hidden && 'failed'),
  );
  if (gate === 'waiting') {
    await tab.press('Space');
    // WebKit's driver does not always give a newly started window the keyboard: the gate, which
    // takes a click as well, is then passed with one.
    const passed = await tab.evaluate(
      () =>
        new Promise((resolve) => {
          const end = performance.now() + 3000;
          const poll = () => {
            if (document.getElementById('gate').hidden) resolve(true);
            else if (performance.now() > end) resolve(false);
            else setTimeout(poll, 50);
          };
          poll();
        }),
    );
    if (!passed) await tab.evaluate(() => document.getElementById('gate').click());
  }
  const state = await waitFor(
    tab,
    'the title',
    () =>
      (window.Module && Module.murkStats && Module.murkStats.presents > 0 && 'title') ||
      (!document.getElementById('failed').hidden && document.getElementById('failed').textContent),
  );
  if (state !== 'title') throw new Error(state);
  return stats(tab);
}

// Presses keys one at a time, each time waiting for the game to sit down for the next key.
export async function press(tab, ...keys) {
  for (const key of keys) {
    const { keyWaits } = await stats(tab);
    await tab.press(key);
    await waitFor(
      tab,
      `the game to take "${key}"`,
      (count) => Module.murkStats.waitingForKey && Module.murkStats.keyWaits > count,
      keyWaits,
    );
  }
}

// From the menu: a new game with the first roll, its hero named Tamsin.
export const newGame = (tab) => press(tab, 'n', 'Enter', 'T', 'a', 'm', 's', 'i', 'n', 'Enter');

// "W" pressed, and the page's count of stores or of failed stores moved on: resolves with the
// stats after it and whether it was stored.
export async function saveGame(tab) {
  const before = await stats(tab);
  await press(tab, 'W');
  const after = await waitFor(
    tab,
    'the store',
    (count) => Module.murkStats.stores + Module.murkStats.failedStores > count && Module.murkStats,
    before.stores + before.failedStores,
  );
  return { ...after, stored: after.stores === before.stores + 1 };
}

// From the title: a new game, saved with "W".
export async function newGameSaved(tab) {
  await press(tab, 'Space');
  await newGame(tab);
  return saveGame(tab);
}

// The page reloaded to its title and the saved game loaded from the menu: resolves with the
// digest of the tile view it shows.
export async function reloadAndLoad(tab) {
  await pageSettled(tab);
  await tab.reload();
  await waitForTitle(tab);
  await press(tab, 'Space', 'l');
  return canvasDigest(tab, tileView);
}

// The 40 x 21 tiles of 16 pixels at the top of the play screen.
export const tileView = [0, 0, 640, 336];
export const wholeScreen = [0, 0, 640, 480];

// A digest of the canvas's pixels inside a rectangle, and whether any of them is not black.
export function canvasDigest(tab, rectangle) {
  return tab.evaluate(async ([x, y, width, height]) => {
    const canvas = document.getElementById('screen');
    const pixels = canvas.getContext('2d').getImageData(x, y, width, height).data;
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', pixels));
    return {
      sha256: Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join(''),
      drawn: pixels.some((value, n) => n % 4 !== 3 && value !== 0),
    };
  }, rectangle);
}

// How many of the canvas's pixels differ from a BMP picture as the browser's own decoder reads it.
export function pixelsDifferingFrom(tab, bmpBase64) {
  return tab.evaluate(async (base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([data], { type: 'image/bmp' }));
    const picture = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    picture.drawImage(bitmap, 0, 0);
    const expected = picture.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const canvas = document.getElementById('screen');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    if (expected.length !== shown.length) return shown.length / 4;
    let differing = 0;
    for (let n = 0; n < shown.length; n += 4) {
      if (
        shown[n] !== expected[n] ||
        shown[n + 1] !== expected[n + 1] ||
        shown[n + 2] !== expected[n + 2]
      ) {
        differing++;
      }
    }
    return differing;
  }, bmpBase64);
}
