// The page around the game: the picture's size and hard pixel edges in a table of windows in every
// engine; then in Debian's Chromium, with its device emulation, a whole game played with touch
// taps on a tablet and a phone, the start gate's sound, the music of a hidden tab, and input that
// must do nothing (taps beside the controls, double taps, keys typed into the page's own controls,
// leaving with nothing to lose). The answers of taps on listed lines are a table of their own.
// Usage: node page-test.mjs SITE_FOLDER [ENGINE...] (the windows in all three engines by default)
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { listedAnswer } from '../../browser/listed-lines.js';
import { canvasDigest, stats, tileView, visit, waitFor, waitForTitle } from './game.mjs';
import { chosenEngines, runInEngines } from './run.mjs';
import { serve } from './site.mjs';
import { shortSongSite } from './short-songs.mjs';
import { tally } from './tally.mjs';

const [site, ...chosen] = process.argv.slice(2);
const checks = tally('page');
const same = (a, b) => a.length === b.length && a.every((value, n) => value === b[n]);

// Windows the picture must fill, in CSS pixels, with their device pixels per CSS pixel.
const windows = [
  { width: 1920, height: 945, ratio: 1 },
  { width: 1366, height: 657, ratio: 1 },
  { width: 1280, height: 1024, ratio: 1 },
  { width: 1280, height: 1024, ratio: 2 },
];

// Touch devices the whole game is played on.
const touchDevices = [
  { name: 'tablet', width: 1024, height: 768 },
  { name: 'phone in landscape', width: 844, height: 390 },
];

// A row of the game's 80 columns with texts at the given 1-based columns, as the game prints them.
function row(...texts) {
  const line = Array(80).fill(' ');
  for (let n = 0; n < texts.length; n += 2) {
    [...texts[n + 1]].forEach((character, at) => (line[texts[n] - 1 + at] = character));
  }
  return line.join('');
}

// [what, row, 1-based column tapped, the keys it answers]: the screens' listed lines, and taps
// that must answer nothing (which the page then sends as "any key").
const listedLines = [
  ['a pack line, on its item', row(2, 'a: Dagger (+0, +0)', 40, 's: Torch (300 turns)'), 8, 'a'],
  ['the right column', row(2, 'a: Dagger (+0, +0)', 40, 's: Torch (300 turns)'), 55, 's'],
  ['a finger just left of a line', row(2, 'a: Dagger', 40, 's: Torch'), 39, 's'],
  ['an empty pack slot', row(2, 'b:', 40, 't:'), 3, 'b'],
  ['a worn item', row(2, 'Found Crown:      No', 40, '3 Body: Leather AC: 3 (+1)'), 62, '3'],
  ['a found flag', row(2, 'Found Crown:      No', 40, '3 Body: Leather'), 20, ''],
  ['an improvement', row(2, '1 Strength: 12', 25, '12 (300) (dex) Dodge 2'), 40, '12'],
  ['an amount', row(2, '1000 xp required'), 3, ''],
  ['a command in brackets', row(2, '(e)val, e(x)amine, (w)ield/wear, (r)ead, ESC'), 14, 'x'],
  ['the first command', row(2, '(e)val, e(x)amine, (w)ield/wear, (r)ead, ESC'), 3, 'e'],
  ['a menu entry', row(35, '(N)ew Game'), 42, 'N'],
  ['a blank part of a row', row(2, 'a: Dagger'), 30, ''],
  ['an item whose text has brackets', row(2, 'c: * Potion (5 health)'), 18, 'c'],
];

function checkListedLines(check) {
  for (const [what, text, column, keys] of listedLines) {
    const answer = listedAnswer(text, column - 1);
    check(answer === keys, `a tap on ${what} answers "${keys}" (got "${answer}")`);
  }
}

// Passes the start gate with a tap or a key, and waits for the title picture.
async function passGate(tab, { key = '' } = {}) {
  await waitFor(tab, 'the start gate', () => !document.getElementById('gate').hidden);
  if (key) await tab.press(key);
  else await tapAt(tab, '#gate');
  await waitFor(tab, 'the title', () => window.Module && Module.murkStats?.presents > 0);
}

// What the tile view shows, as a digest: the page hashes its pixels, so the driver carries a line
// instead of a million numbers.
const tilesShown = async (tab) => (await canvasDigest(tab, tileView)).sha256;

// Waits until the game has taken a key and sat down for the next one.
const afterKey = (tab, before) =>
  waitFor(
    tab,
    'the game to take the key',
    (count) => Module.murkStats.waitingForKey && Module.murkStats.keyWaits > count,
    before,
  );

// An element's box in the page, in CSS pixels.
const boxOf = (tab, selector) =>
  tab.evaluate((selector) => {
    const { x, y, width, height } = document.querySelector(selector).getBoundingClientRect();
    return { x, y, width, height };
  }, selector);

// A tap in the middle of an element.
async function tapAt(tab, selector) {
  const box = await boxOf(tab, selector);
  await tab.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Taps a control (a selector) and waits for the game to want its next key.
async function tap(tab, selector) {
  const before = (await stats(tab)).keyWaits;
  await tapAt(tab, selector);
  await afterKey(tab, before);
}

// Types through the page's text field, as a device keyboard would, one character at a time.
async function type(tab, text) {
  await tapAt(tab, '#keyboard');
  for (const character of text) {
    const before = (await stats(tab)).keyWaits;
    await tab.insertText(character);
    await afterKey(tab, before);
  }
}

// Taps a text shown on a row (1-based) of the picture, the given number of columns into it, as a
// finger on that listed line; waits for the game to want its next key.
async function tapShownText(tab, row, text, columns) {
  const point = await tab.evaluate(
    ([row, text, columns]) => {
      const start = Module._murk_shown_row(row);
      const line = String.fromCharCode(...Module.HEAPU8.subarray(start, start + 80));
      const column = line.indexOf(text);
      if (column < 0) return null;
      const box = document.getElementById('screen').getBoundingClientRect();
      return {
        x: box.left + ((column + columns + 0.5) * 8 * box.width) / 640,
        y: box.top + ((row - 0.5) * 8 * box.height) / 480,
      };
    },
    [row, text, columns],
  );
  if (!point) throw new Error(`"${text}" is not shown on row ${row}`);
  const before = (await stats(tab)).keyWaits;
  await tab.tap(point.x, point.y);
  await afterKey(tab, before);
}

// Where the main menu's and the inventory's listed lines are.
const menuRows = { newGame: 10, loadGame: 12 };
const inventoryRows = { firstItem: 18, commands: 58 };

const compass = [
  'north',
  'north-east',
  'east',
  'south-east',
  'south',
  'south-west',
  'west',
  'north-west',
];
const pad = (direction) => `#pad button[aria-label="${direction}"]`;
const command = (what) => `#commands button[aria-label="${what}"]`;

// Whether leaving now would ask the player first.
const asks = (tab) =>
  tab.evaluate(() => {
    const event = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });

const unmoved = (tab) =>
  tab.evaluate(() => window.scrollY === 0 && (!visualViewport || visualViewport.scale === 1));

// Every pixel of the shown picture is one of the game pixels around it: smoothing would make
// in-between colours at the edges. Given a screenshot of the page (PNG, base64), returns the share
// of the window's stage the canvas covers and the pixels that are no game pixel's colour. Run in
// the page, in any engine.
async function pictureFit(png) {
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const game = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
  const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
  const board = document.createElement('canvas');
  board.width = bitmap.width;
  board.height = bitmap.height;
  const context = board.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  // The canvas's place in the screenshot, whose pixels are the page's device pixels.
  const box = canvas.getBoundingClientRect();
  const perCss = bitmap.width / innerWidth;
  const left = Math.round(box.left * perCss);
  const top = Math.round(box.top * perCss);
  const width = Math.round(box.width * perCss);
  const height = Math.round(box.height * perCss);
  const shown = context.getImageData(left, top, width, height).data;
  const scale = width / 640;
  const near = (a, b) => Math.abs(a - b) <= 2;
  let stray = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const at = (y * width + x) * 4;
      const gx = Math.min(639, Math.floor(x / scale));
      const gy = Math.min(479, Math.floor(y / scale));
      let matched = false;
      // At a fractional scale a shown pixel may fall on the next game pixel either way.
      for (let dy = -1; dy <= 1 && !matched; dy++) {
        for (let dx = -1; dx <= 1 && !matched; dx++) {
          const px = Math.max(0, Math.min(639, gx + dx));
          const py = Math.max(0, Math.min(479, gy + dy));
          const from = (py * 640 + px) * 4;
          matched = [0, 1, 2].every((c) => near(shown[at + c], game[from + c]));
        }
      }
      if (!matched) stray++;
    }
  }
  return {
    widthShare: canvas.clientWidth / stage.clientWidth,
    heightShare: canvas.clientHeight / stage.clientHeight,
    stray,
    page: [innerWidth, innerHeight, devicePixelRatio],
  };
}

// The bar's buttons and links that reach past the window's edges, by their words.
function controlsCutOff() {
  return [...document.querySelectorAll('#bar a, #bar button, #bar label')]
    .filter((control) => {
      const box = control.getBoundingClientRect();
      return box.width && (box.left < 0 || box.right > document.documentElement.clientWidth);
    })
    .map((control) => control.textContent.trim());
}

// The table of windows in one engine's browser. A size the engine cannot be given is said, and its
// checks are not made.
async function checkWindows(session, url, check) {
  const folder = await mkdtemp(join(tmpdir(), 'murkhollow-window-'));
  try {
    for (const size of windows) {
      const { width, height, ratio } = size;
      const what = `${width}x${height} at ${ratio} device pixels per CSS pixel`;
      const sized = await session.setViewport(size).then(
        () => true,
        (error) => console.log(`${session.name}: ${what}: not run: ${error.message}`),
      );
      if (!sized) continue;
      await visit(session, url);
      await waitForTitle(session);
      // WebKitGTK shows its overlay scrollbar for a moment after a page loads, over the picture
      // where that reaches the window's right edge: a blend is looked at again until it has gone.
      const shot = join(folder, 'window.png');
      const lookUntil = Date.now() + 10000;
      let fit;
      while (!fit || (fit.stray > 0 && Date.now() < lookUntil)) {
        await session.screenshot(shot);
        fit = await session.evaluate(pictureFit, (await readFile(shot)).toString('base64'));
      }
      check(
        same(fit.page, [width, height, ratio]),
        `${what}: the page is that size (${fit.page.join(', ')})`,
      );
      check(
        Math.max(fit.widthShare, fit.heightShare) >= 0.75,
        `${what}: the picture covers ${Math.round(100 * fit.widthShare)}% x ` +
          `${Math.round(100 * fit.heightShare)}% of the stage`,
      );
      check(fit.stray === 0, `${what}: hard pixel edges (${fit.stray} in-between pixels)`);
      const cut = await session.evaluate(controlsCutOff);
      check(
        cut.length === 0,
        `${what}: the bar's controls show whole (${cut.join(', ') || 'all'})`,
      );
    }
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// A whole game with taps only, on an origin with nothing stored: a new character named through
// the text field, moves, the inventory with an item examined, a save, a reload and the same game
// loaded back.
async function playByTouch(tab, url, { name, width, height }, check) {
  await tab.setViewport({ width, height, touch: true });
  await visit(tab, url);
  await waitFor(tab, 'the start gate', () => !document.getElementById('gate').hidden);
  check(
    await tab.evaluate(() => {
      const pad = document.getElementById('pad');
      const { width, height } = pad.getBoundingClientRect();
      return width > 0 && height > 0 && getComputedStyle(pad).visibility !== 'hidden';
    }),
    `${name}: the touch controls show on a touch screen`,
  );
  await passGate(tab);
  const sounded = await waitFor(tab, 'the sound', () => Module.murkStats.soundsStarted > 0).then(
    () => true,
    () => false,
  );
  check(sounded, `${name}: the title's sound starts after the start gate`);
  // Taps, and quick double taps that must not zoom, on the outer corners of the bar and the
  // panels, far from any control (a browser takes a tap just beside one as meant for it).
  await waitFor(tab, 'the game to wait for a key', () => Module.murkStats.waitingForKey);
  const tapsBefore = await stats(tab);
  for (const [selector, side] of [
    ['#bar', 0],
    ['#pad', 0],
    ['#commands', 1],
  ]) {
    const box = await boxOf(tab, selector);
    const x = box.x + 1 + side * (box.width - 3);
    for (let n = 0; n < 3; n++) await tab.tap(x, box.y + 1);
  }
  const tapsAfter = await stats(tab);
  check(
    tapsAfter.keyWaits === tapsBefore.keyWaits && tapsAfter.lastKey === tapsBefore.lastKey,
    `${name}: taps beside the controls press no key`,
  );
  check(await unmoved(tab), `${name}: double taps neither scroll nor zoom the page`);
  // Chromium's emulation never zooms on a double tap, zoomable page or not; a phone's browser
  // does unless the page is laid out at the device's width and the document only pans.
  check(
    await tab.evaluate(
      () =>
        getComputedStyle(document.documentElement).touchAction === 'manipulation' &&
        /width=device-width/.test(document.querySelector('meta[name="viewport"]').content),
    ),
    `${name}: the page tells a phone's browser that a double tap is no zoom`,
  );
  await tap(tab, '#screen');
  await tapShownText(tab, menuRows.newGame, '(N)ew Game', 7);
  await tap(tab, pad('Enter'));
  await type(tab, 'Tamsin');
  await tap(tab, pad('Enter'));
  for (const direction of ['north', 'east', 'south', 'west', 'south-east']) {
    await tap(tab, pad(direction));
  }
  check(await asks(tab), `${name}: leaving with unsaved moves asks first`);
  const played = await tilesShown(tab);
  await tap(tab, command('inventory'));
  const inventory = await tilesShown(tab);
  await tapShownText(tab, inventoryRows.commands, 'e(x)amine', 6);
  await tapShownText(tab, inventoryRows.firstItem, 'a: ', 5);
  const examined = await tilesShown(tab);
  await tap(tab, pad('Escape'));
  await tap(tab, pad('Escape'));
  const seen = {
    opened: inventory !== played,
    examined: examined !== inventory,
    closed: (await tilesShown(tab)) === played,
  };
  check(
    seen.opened && seen.examined && seen.closed,
    `${name}: the inventory opens, shows an item's details and closes ${JSON.stringify(seen)}`,
  );
  await tap(tab, command('save'));
  await waitFor(tab, 'the store', () => Module.murkStats.stores > 0);
  check(!(await asks(tab)), `${name}: leaving after the save asks nothing`);
  const saved = await tilesShown(tab);
  check(await unmoved(tab), `${name}: the page never scrolled or zoomed`);

  await tab.reload();
  await passGate(tab);
  await tap(tab, '#screen');
  await tapShownText(tab, menuRows.loadGame, '(L)oad Game', 7);
  check((await tilesShown(tab)) === saved, `${name}: the reloaded page loads the same tile view`);
  check(!(await asks(tab)), `${name}: leaving after the load, before a move, asks nothing`);
  // A step into a wall changes nothing; of the eight directions at least one is open.
  let moved = false;
  for (const direction of compass) {
    await tap(tab, pad(direction));
    moved = await asks(tab);
    if (moved) break;
  }
  check(moved, `${name}: leaving after a step from the loaded game asks first`);
  check(await unmoved(tab), `${name}: the page still never scrolled or zoomed`);
}

// The page's audio contexts, kept where the test can see their state: planted by the test server
// before the page's own scripts run.
const audioContextsKept = `
const Original = window.AudioContext;
window.audioContexts = [];
window.AudioContext = class extends Original {
  constructor(options) {
    super(options);
    window.audioContexts.push(this);
  }
};`;

// Whether the title's music stops while the page says it is hidden and plays again once shown.
async function musicFollowsVisibility(tab) {
  const audio = (state) =>
    waitFor(
      tab,
      'the music to be ' + state,
      (state) => window.audioContexts[0].state === state,
      state,
    ).then(
      () => true,
      () => false,
    );
  const setHidden = (hidden) =>
    tab.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', { get: () => hidden, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  const playing = await audio('running');
  await setHidden(true);
  const paused = await audio('suspended');
  await setHidden(false);
  return playing && paused && (await audio('running'));
}

// Keys typed into the page's own controls stay there; the music follows the tab's visibility;
// leaving asks only with something to lose; the end offers a fresh start.
async function checkPageControls(tab, url, check) {
  await tab.setViewport({ width: 1280, height: 1024 });
  await visit(tab, url);
  await passGate(tab, { key: 'Space' });
  check(await unmoved(tab), 'the key that starts the game does not scroll the page');
  check(await musicFollowsVisibility(tab), 'the music pauses while the tab is hidden');
  check(!(await asks(tab)), 'leaving from the title asks nothing');
  for (const control of ['#fullscreen', '#touch-toggle', 'a[href="#controls"]']) {
    await tab.evaluate((control) => document.querySelector(control).focus(), control);
    const before = await stats(tab);
    await tab.press('x');
    const after = await stats(tab);
    check(
      after.keyWaits === before.keyWaits && after.lastKey === before.lastKey,
      `a key typed while ${control} has focus stays out of the game`,
    );
  }
  await tab.evaluate(() => document.activeElement && document.activeElement.blur());
  const before = (await stats(tab)).keyWaits;
  await tab.press('Space');
  await afterKey(tab, before);
  check(!(await asks(tab)), 'leaving from the menu asks nothing');
  await tab.press('q');
  await waitFor(tab, 'the ended page', () => !document.getElementById('ended').hidden);
  check(!(await asks(tab)), 'leaving the ended game asks nothing');
  await tab.evaluate(() => document.getElementById('play-again').click());
  await waitFor(tab, 'the start gate', () => !document.getElementById('gate').hidden);
  check(true, '"Play again" starts afresh');
}

checkListedLines(checks.checker('node'));
const pageSite = await serve(shortSongSite(site));
const controlsSite = await serve(shortSongSite(site), {
  cases: { controls: { script: audioContextsKept } },
});
try {
  await runInEngines(checks, chosenEngines(chosen), async ({ session, check, round }) => {
    await round('the windows', () => checkWindows(session, pageSite.url, check));
    if (session.name !== 'chromium') return;
    // Touch screens and the page's own controls in Chromium's device emulation.
    for (const device of touchDevices) {
      await round(`${device.name}: the game played by touch`, async () =>
        playByTouch(session, await pageSite.origin(), device, check),
      );
    }
    await round("the page's own controls", async () =>
      checkPageControls(session, new URL('controls/', await controlsSite.origin()).href, check),
    );
  });
} finally {
  await Promise.all([pageSite.stop(), controlsSite.stop()]);
}
checks.finish();
