// The page around the game: the picture's size and hard pixel edges in a table of windows in every
// engine; then in Debian's Chromium, with its device emulation, a whole game played with touch
// taps on a tablet and a phone, the start gate's sound, the music of a hidden tab, and input that
// must do nothing (taps beside the controls, double taps, keys typed into the page's own controls,
// leaving with nothing to lose). The answers of taps on listed lines are a table of their own.
// Usage: node page-test.mjs SITE_FOLDER [ENGINE...] (the windows in all three engines by default)
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { listedAnswer } from '../../browser/listed-lines.js';
import { flags as chromiumFlags } from './engine-chromium.mjs';
import { engineNames, openEngine } from './engines.mjs';
import { waitForTitle } from './game.mjs';
import { serve } from './site.mjs';

const [site, ...chosen] = process.argv.slice(2);
const engines = chosen.length ? chosen : engineNames;
const tileView = [0, 0, 640, 336];
const limit = { timeout: 30000 };

const failures = [];
let passed = 0;
const check = (ok, what) => {
  console.log((ok ? 'ok: ' : 'FAILED: ') + what);
  if (ok) passed++;
  else failures.push(what);
};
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

function checkListedLines() {
  for (const [what, text, column, keys] of listedLines) {
    const answer = listedAnswer(text, column - 1);
    check(answer === keys, `a tap on ${what} answers "${keys}" (got "${answer}")`);
  }
}

async function newPage(browser, options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const faults = [];
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push('console error: ' + message.text());
  });
  page.on('pageerror', (error) => faults.push('page error: ' + error.message));
  return { context, page, faults };
}

const stats = (page) => page.evaluate(() => ({ ...Module.murkStats }));

// Passes the start gate with a click, a tap or a key, and waits for the title picture.
async function passGate(page, { tap = false, key = '' } = {}) {
  await page.waitForSelector('#gate', { state: 'visible', ...limit });
  if (key) await page.keyboard.press(key);
  else if (tap) await page.tap('#gate');
  else await page.click('#gate');
  await page.waitForFunction(() => window.Module && Module.murkStats?.presents > 0, null, limit);
}

// The canvas's pixels (RGBA) inside a rectangle.
const canvasPixels = (page, x, y, width, height) =>
  page.evaluate(
    (rectangle) =>
      Array.from(
        document
          .getElementById('screen')
          .getContext('2d')
          .getImageData(...rectangle).data,
      ),
    [x, y, width, height],
  );

// Waits until the game has taken a key and sat down for the next one.
async function afterKey(page, before) {
  await page.waitForFunction(
    (count) => Module.murkStats.waitingForKey && Module.murkStats.keyWaits > count,
    before,
    limit,
  );
}

// Taps a control (a selector) and waits for the game to want its next key.
async function tap(page, selector) {
  const before = (await stats(page)).keyWaits;
  await page.tap(selector);
  await afterKey(page, before);
}

// Types through the page's text field, as a device keyboard would, one character at a time.
async function type(page, text) {
  await page.tap('#keyboard');
  for (const character of text) {
    const before = (await stats(page)).keyWaits;
    await page.keyboard.insertText(character);
    await afterKey(page, before);
  }
}

// Taps a text shown on a row (1-based) of the picture, the given number of columns into it, as a
// finger on that listed line; waits for the game to want its next key.
async function tapShownText(page, row, text, columns) {
  const point = await page.evaluate(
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
  const before = (await stats(page)).keyWaits;
  await page.touchscreen.tap(point.x, point.y);
  await afterKey(page, before);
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
const asks = (page) =>
  page.evaluate(() => {
    const event = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });

const unmoved = (page) =>
  page.evaluate(() => window.scrollY === 0 && (!visualViewport || visualViewport.scale === 1));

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

// The table of windows in one engine, one fresh browser for all of them. A size the engine cannot
// be given is said, and its checks are not made.
async function checkWindows(engine, url) {
  const session = await openEngine(engine);
  const folder = await mkdtemp(join(tmpdir(), 'murkhollow-window-'));
  try {
    for (const size of windows) {
      const { width, height, ratio } = size;
      const what = `${engine}: ${width}x${height} at ${ratio} device pixels per CSS pixel`;
      const sized = await session.setViewport(size).then(
        () => true,
        (error) => console.log(`${what}: not run: ${error.message}`),
      );
      if (!sized) continue;
      await session.goto(url);
      await waitForTitle(session);
      // WebKitGTK shows its overlay scrollbar for a moment after a page loads, over the picture
      // where that reaches the window's right edge: a blend that passes is looked at again.
      const shot = join(folder, 'window.png');
      let fit;
      for (let look = 0; look < 4 && (!fit || fit.stray > 0); look++) {
        if (look) await new Promise((done) => setTimeout(done, 1000));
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
  } catch (error) {
    check(false, `${engine}: the windows were tried: ${error.message}`);
  } finally {
    await session.close();
    for (const fault of session.faults()) check(false, `${engine}: ${fault}`);
    await rm(folder, { recursive: true, force: true });
  }
}

// A whole game with taps only: a new character named through the text field, moves, the
// inventory with an item examined, a save, a reload and the same game loaded back.
async function playByTouch(browser, url, { name, width, height }) {
  const { context, page, faults } = await newPage(browser, {
    viewport: { width, height },
    hasTouch: true,
    isMobile: true,
  });
  try {
    await page.goto(url);
    check(await page.isVisible('#pad'), `${name}: the touch controls show on a touch screen`);
    await passGate(page, { tap: true });
    const sounded = await page
      .waitForFunction(() => Module.murkStats.soundsStarted > 0, null, limit)
      .then(
        () => true,
        () => false,
      );
    check(sounded, `${name}: the title's sound starts after the start gate`);
    // Taps, and quick double taps that must not zoom, on the outer corners of the bar and the
    // panels, far from any control (a browser takes a tap just beside one as meant for it).
    await page.waitForFunction(() => Module.murkStats.waitingForKey, null, limit);
    const tapsBefore = await stats(page);
    for (const [selector, side] of [
      ['#bar', 0],
      ['#pad', 0],
      ['#commands', 1],
    ]) {
      const box = await page.locator(selector).boundingBox();
      const x = box.x + 1 + side * (box.width - 3);
      for (let n = 0; n < 3; n++) await page.touchscreen.tap(x, box.y + 1);
    }
    const tapsAfter = await stats(page);
    check(
      tapsAfter.keyWaits === tapsBefore.keyWaits && tapsAfter.lastKey === tapsBefore.lastKey,
      `${name}: taps beside the controls press no key`,
    );
    check(await unmoved(page), `${name}: double taps neither scroll nor zoom the page`);
    // Chromium's emulation never zooms on a double tap, zoomable page or not; a phone's browser
    // does unless the page is laid out at the device's width and the document only pans.
    check(
      await page.evaluate(
        () =>
          getComputedStyle(document.documentElement).touchAction === 'manipulation' &&
          /width=device-width/.test(document.querySelector('meta[name="viewport"]').content),
      ),
      `${name}: the page tells a phone's browser that a double tap is no zoom`,
    );
    await tap(page, '#screen');
    await tapShownText(page, menuRows.newGame, '(N)ew Game', 7);
    await tap(page, pad('Enter'));
    await type(page, 'Tamsin');
    await tap(page, pad('Enter'));
    for (const direction of ['north', 'east', 'south', 'west', 'south-east']) {
      await tap(page, pad(direction));
    }
    check(await asks(page), `${name}: leaving with unsaved moves asks first`);
    const played = await canvasPixels(page, ...tileView);
    await tap(page, command('inventory'));
    const inventory = await canvasPixels(page, ...tileView);
    await tapShownText(page, inventoryRows.commands, 'e(x)amine', 6);
    await tapShownText(page, inventoryRows.firstItem, 'a: ', 5);
    const examined = await canvasPixels(page, ...tileView);
    await tap(page, pad('Escape'));
    await tap(page, pad('Escape'));
    check(
      !same(inventory, played) &&
        !same(examined, inventory) &&
        same(await canvasPixels(page, ...tileView), played),
      `${name}: the inventory opens, shows an item's details and closes`,
    );
    await tap(page, command('save'));
    await page.waitForFunction(() => Module.murkStats.stores > 0, null, limit);
    check(!(await asks(page)), `${name}: leaving after the save asks nothing`);
    const saved = await canvasPixels(page, ...tileView);
    check(await unmoved(page), `${name}: the page never scrolled or zoomed`);

    await page.reload();
    await passGate(page, { tap: true });
    await tap(page, '#screen');
    await tapShownText(page, menuRows.loadGame, '(L)oad Game', 7);
    check(
      same(await canvasPixels(page, ...tileView), saved),
      `${name}: the reloaded page loads the same tile view`,
    );
    check(!(await asks(page)), `${name}: leaving after the load, before a move, asks nothing`);
    // A step into a wall changes nothing; of the eight directions at least one is open.
    let moved = false;
    for (const direction of compass) {
      await tap(page, pad(direction));
      moved = await asks(page);
      if (moved) break;
    }
    check(moved, `${name}: leaving after a step from the loaded game asks first`);
    check(await unmoved(page), `${name}: the page still never scrolled or zoomed`);
  } catch (error) {
    check(false, `${name}: the game was played to its end: ${error.message}`);
  } finally {
    for (const fault of faults) check(false, `${name}: ${fault}`);
    await context.close();
  }
}

// Whether the title's music stops while the page says it is hidden and plays again once shown.
async function musicFollowsVisibility(page) {
  const audio = (state) =>
    page
      .waitForFunction((state) => window.audioContexts[0].state === state, state, limit)
      .then(
        () => true,
        () => false,
      );
  const setHidden = (hidden) =>
    page.evaluate((hidden) => {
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
async function checkPageControls(browser, url) {
  const { context, page, faults } = await newPage(browser, {
    viewport: { width: 1280, height: 1024 },
  });
  // The page's audio contexts, kept where the test can see their state.
  await page.addInitScript(() => {
    const Original = window.AudioContext;
    window.audioContexts = [];
    window.AudioContext = class extends Original {
      constructor(options) {
        super(options);
        window.audioContexts.push(this);
      }
    };
  });
  try {
    await page.goto(url);
    await passGate(page, { key: 'Space' });
    check(await unmoved(page), 'the key that starts the game does not scroll the page');
    check(await musicFollowsVisibility(page), 'the music pauses while the tab is hidden');
    check(!(await asks(page)), 'leaving from the title asks nothing');
    for (const control of ['#fullscreen', '#touch-toggle', 'a[href="#controls"]']) {
      await page.focus(control);
      const before = await stats(page);
      await page.keyboard.press('x');
      const after = await stats(page);
      check(
        after.keyWaits === before.keyWaits && after.lastKey === before.lastKey,
        `a key typed while ${control} has focus stays out of the game`,
      );
    }
    await page.locator('#touch-toggle').blur();
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    const before = (await stats(page)).keyWaits;
    await page.keyboard.press('Space');
    await afterKey(page, before);
    check(!(await asks(page)), 'leaving from the menu asks nothing');
    await page.keyboard.press('q');
    await page.waitForSelector('#ended', { state: 'visible', ...limit });
    check(!(await asks(page)), 'leaving the ended game asks nothing');
    await page.click('#play-again');
    await page.waitForSelector('#gate', { state: 'visible', ...limit });
    check(true, '"Play again" starts afresh');
  } catch (error) {
    check(false, `the page's own controls were tried: ${error.message}`);
  } finally {
    for (const fault of faults) check(false, fault);
    await context.close();
  }
}

checkListedLines();
const { url, stop } = await serve(site);
try {
  for (const engine of engines) await checkWindows(engine, url);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: chromiumFlags,
  });
  try {
    for (const device of touchDevices) await playByTouch(browser, url, device);
    await checkPageControls(browser, url);
  } finally {
    await browser.close();
  }
} finally {
  await stop();
}
console.log(`page: ${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
