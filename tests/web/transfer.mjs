// The player's files in and out of the page, in every engine: the saved game downloaded after "W"
// loads into a browser whose storage is empty and "l" shows the same tile view; the desktop game
// imports that file to the same records and exports it back byte for byte; the table of bad files
// that the desktop test reads is refused with the same sentences, the stored save unchanged; a
// saved game is replaced only once the page's question is answered, never touching the game in
// play; a file that grows the program's memory gets the game's own answer; the recordings
// download up to the last key, and a hidden tab stores them only when they have changed.
// Usage: node transfer.mjs SITE_FOLDER DESKTOP_GAME [ENGINE...] (all three engines by default)
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { catchDownloads, takeDownloads } from './downloads.mjs';
import {
  canvasDigest,
  newGameSaved,
  press,
  tileView,
  visit,
  waitFor,
  waitForTitle,
} from './game.mjs';
import { chosenEngines, runInEngines } from './run.mjs';
import { serve } from './site.mjs';
import { shortSongSite } from './short-songs.mjs';
import { tally } from './tally.mjs';
import { pairDifference, readStoredPair, savedSizes } from './stored-saves.mjs';

const [site, desktopPath, ...chosen] = process.argv.slice(2);
// The game runs in a folder of its own, so its path must not depend on the one this runs in.
const desktopGame = resolve(desktopPath);
const tests = join(dirname(fileURLToPath(import.meta.url)), '..');
const badFiles = JSON.parse(await readFile(join(tests, 'support', 'bad_save_files.json'), 'utf8'));
const recordedGame = await readFile(join(tests, 'replays', 'death.mrkrec'));

// The file's layout: its header line, the two records' sizes, the level, the character.
const header = 'Murkhollow save 1\n';
const characterAt = (bytes) => header.length + 8 + bytes.readUInt32LE(header.length);
const characterX = 252;

// The table's vocabulary, as the desktop test makes each bad file from a whole saved game's.
const badFileMakers = {
  empty: () => Buffer.alloc(0),
  'cut-by-one-byte': (bytes) => bytes.subarray(0, bytes.length - 1),
  'extra-byte': (bytes) => Buffer.concat([bytes, Buffer.alloc(1)]),
  'wrong-header': (bytes) => Buffer.concat([Buffer.from('X'), bytes.subarray(1)]),
  'newer-version': (bytes) => {
    const newer = Buffer.from(bytes);
    newer[header.indexOf('1')] = '2'.charCodeAt(0);
    return newer;
  },
  'refused-record': (bytes) => {
    const refused = Buffer.from(bytes);
    refused.writeInt32LE(200, characterAt(bytes) + characterX);
    return refused;
  },
  recording: () => recordedGame,
};

const keyboardPressesButtons = { chromium: true, firefox: false, webkit: true };

// The same saved game under another hero's name: valid, and told apart from the first.
function renamed(bytes) {
  const other = Buffer.from(bytes);
  other.write('Corvin\0', characterAt(bytes), 'latin1');
  return other;
}

// Clicks one of the file buttons (opening the panel first) and returns what was downloaded and
// what the page said.
async function clickFileButton(tab, id) {
  await tab.evaluate((button) => {
    document.getElementById('files-said').textContent = '';
    if (document.getElementById('files').hidden) document.getElementById('files-toggle').click();
    document.getElementById(button).click();
  }, id);
  const said = await waitFor(
    tab,
    'the page to answer ' + id,
    () => document.getElementById('files-said').textContent,
  );
  return { said, downloads: await takeDownloads(tab) };
}

// Chooses a file in the page's file chooser; resolves with what the page said or asked.
async function chooseFile(tab, name, bytes) {
  await tab.evaluate(
    ([fileName, base64]) => {
      document.getElementById('files-said').textContent = '';
      const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const chosen = new DataTransfer();
      chosen.items.add(new File([data], fileName));
      const chooser = document.getElementById('save-file');
      chooser.files = chosen.files;
      chooser.dispatchEvent(new Event('change'));
    },
    [name, bytes.toString('base64')],
  );
  return waitFor(
    tab,
    'the page to answer the chosen ' + name,
    () =>
      document.getElementById('files-said').textContent ||
      (!document.getElementById('files-question').hidden &&
        'asked: ' + document.getElementById('files-question-text').textContent),
  );
}

const answerQuestion = (tab, id) =>
  tab.evaluate((button) => document.getElementById(button).click(), id);

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

async function openAt(session, url) {
  await visit(session, url);
  await session.evaluate(catchDownloads);
  await waitForTitle(session);
}

// Runs the desktop game in folder without a terminal; resolves with its status and output.
function desktop(folder, ...options) {
  const run = spawnSync(desktopGame, options, {
    cwd: folder,
    env: { ...process.env, HOME: folder, XDG_DATA_HOME: folder },
    input: '',
    encoding: 'utf8',
    timeout: 60000,
  });
  return { status: run.status, output: (run.stdout || '') + (run.stderr || '') };
}

// Counts, in the page, the records stored under each key from now on.
function countStores() {
  window.storedRecords = {};
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, key) {
    window.storedRecords[key] = (window.storedRecords[key] || 0) + 1;
    return put.call(this, value, key);
  };
}

// The tab hidden for a moment, as when the player switches tabs, with no key between; returns
// how often each recording has been stored since countStores.
async function hideAndShow(session) {
  return session.evaluate(async () => {
    Object.defineProperty(document, 'visibilityState', { get: () => 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((done) => {
      const stored = () => (globalThis.murk.saves.writing.size ? setTimeout(stored, 10) : done());
      stored();
    });
    return {
      last: window.storedRecords['/murkhollow/last-game.mrkrec'] || 0,
      previous: window.storedRecords['/murkhollow/previous-game.mrkrec'] || 0,
    };
  });
}

// On a visit that started with a previous game's recording: each hide of the tab stores this
// game's recording only when it has grown, and the previous game's once in the visit.
async function checkRecordingsStored(session, check) {
  await session.evaluate(countStores);
  const first = await hideAndShow(session);
  const second = await hideAndShow(session);
  check(
    first.last === 1 && first.previous === 1 && second.last === 1 && second.previous === 1,
    'hiding the tab twice without a key stores each recording once ' +
      `(this game's ${second.last} times, the previous game's ${second.previous})`,
  );
  await press(session, 'Space');
  const grown = await hideAndShow(session);
  check(
    grown.last === 2 && grown.previous === 1,
    "a key later, hiding the tab stores this game's recording again and not the previous game's " +
      `(${grown.last} and ${grown.previous} times)`,
  );
  // The recording went on growing: the previous game's download below starts as the game did.
}

// The first visit: "W", then the downloads, the bad files and the recordings. Returns the file,
// the stored pair and the tile view it was saved with.
async function firstVisit(session, check) {
  const none = await clickFileButton(session, 'save-download');
  check(
    none.downloads.length === 0 && /no saved game/.test(none.said),
    'with no saved game the download says so: ' + none.said,
  );
  await newGameSaved(session);
  const view = await canvasDigest(session, tileView);
  const pair = await readStoredPair(session);

  // The download reached without a mouse: the button focused and Enter pressed, where the
  // driver's keys reach a button (headless Firefox hands them to it over WebDriver BiDi, but
  // without the click they make in a window that has the focus, so there it is clicked).
  const byKeyboard = keyboardPressesButtons[session.name];
  await session.evaluate((click) => {
    document.getElementById('files-said').textContent = '';
    if (document.getElementById('files').hidden) document.getElementById('files-toggle').click();
    document.getElementById('save-download').focus();
    if (click) document.getElementById('save-download').click();
  }, !byKeyboard);
  if (byKeyboard) await session.press('Enter');
  await waitFor(session, 'the download', () => document.getElementById('files-said').textContent);
  const [saved] = await takeDownloads(session);
  const file = saved ? saved.bytes : Buffer.alloc(0);
  check(
    saved &&
      saved.name.endsWith('.mrksave') &&
      file.subarray(0, header.length).toString() === header,
    `${byKeyboard ? 'Enter on the focused button' : 'The button'} downloads the saved game (${saved && saved.name}, ${file.length} bytes)`,
  );

  for (const bad of badFiles) {
    const said = await chooseFile(session, 'bad.mrksave', badFileMakers[bad.make](file));
    const difference = pairDifference(await readStoredPair(session), pair);
    check(
      said === 'bad.mrksave: ' + bad.message && !difference,
      `${bad.name} is refused with its sentence (${said})${difference ? ', but ' + difference : ''}`,
    );
  }

  // A file too long to fit in the program's memory as it stands: making room for it grows the
  // memory, and the game still gives its own answer (the page's chooser reads at most 4 MB, so
  // the runtime's call is made directly, with a file longer than the memory is now).
  const grown = await session.evaluate(() => {
    const before = Module.HEAPU8.length;
    try {
      const found = Module.murkTransfer.check(new Uint8Array(before + (16 << 20)));
      return { before, after: Module.HEAPU8.length, refusal: found.refusal || '' };
    } catch (error) {
      return { before, after: Module.HEAPU8.length, error: String(error.message || error) };
    }
  });
  check(
    grown.after > grown.before && grown.refusal !== '' && !grown.error,
    `a file that grows the program's memory gets the game's own answer (${grown.error || grown.refusal}; ${grown.before} -> ${grown.after} bytes)`,
  );

  // Esc leaves the buttons: the next key is the game's again.
  await session.evaluate(() => document.getElementById('recording-download').focus());
  const first = await clickFileButton(session, 'recording-download');
  await session.press('Escape');
  await press(session, 'ArrowLeft');
  const second = await clickFileButton(session, 'recording-download');
  const [before, after] = [first.downloads[0], second.downloads[0]];
  check(
    before?.name === 'last-game.mrkrec' &&
      before.bytes.subarray(0, 6).toString() === 'MRKREC' &&
      after?.bytes.length > before.bytes.length &&
      after.bytes.subarray(0, before.bytes.length).equals(before.bytes),
    'the recording downloads up to the last key, and a key later it has grown by that key',
  );
  const previousOffered = await session.evaluate(
    () => !document.getElementById('previous-recording-download').hidden,
  );
  // Saved again, so that leaving asks nothing.
  await press(session, 'W');
  await session.reload();
  await session.evaluate(catchDownloads);
  await waitForTitle(session);
  await checkRecordingsStored(session, check);
  const previous = await clickFileButton(session, 'previous-recording-download');
  check(
    !previousOffered &&
      !(await session.evaluate(
        () => document.getElementById('previous-recording-download').hidden,
      )) &&
      previous.downloads[0]?.name === 'previous-game.mrkrec' &&
      previous.downloads[0].bytes.subarray(0, 64).equals(before.bytes.subarray(0, 64)),
    "the previous game's recording is offered only once there is one, and downloads that game",
  );
  return { file, pair, view };
}

// The desktop game imports the browser's file to the same records and exports it back.
async function desktopRoundTrip(saved, check) {
  const folder = await mkdtemp(join(tmpdir(), 'murkhollow-desktop-'));
  try {
    await writeFile(join(folder, 'from-browser.mrksave'), saved.file);
    const imported = desktop(folder, '--import-save', join(folder, 'from-browser.mrksave'));
    const records = {
      '/murkhollow/mrklvl.dat': await readFile(join(folder, 'mrklvl.dat')).catch(() => null),
      '/murkhollow/mrkply.dat': await readFile(join(folder, 'mrkply.dat')).catch(() => null),
    };
    const desktopPair = Object.fromEntries(
      Object.entries(records).map(([path, bytes]) => [
        path,
        bytes && { size: bytes.length, sha256: sha256(bytes) },
      ]),
    );
    const difference = pairDifference(desktopPair, saved.pair);
    check(
      imported.status === 0 && !difference,
      `the desktop game imports the browser's file to the same records (${difference || imported.output.trim()})`,
    );
    const exported = desktop(folder, '--export-save', join(folder, 'from-desktop.mrksave'));
    const file = await readFile(join(folder, 'from-desktop.mrksave')).catch(() => Buffer.alloc(0));
    check(
      exported.status === 0 && file.equals(saved.file),
      "the desktop game's export is the browser's file byte for byte",
    );
    return file;
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// A browser with nothing stored: the desktop's file loads, "l" shows the saved view; a second
// file replaces it only after the question, and the game in play is untouched.
async function secondVisit(session, saved, desktopFile, check) {
  const loaded = await chooseFile(session, 'from-desktop.mrksave', desktopFile);
  const difference = pairDifference(await readStoredPair(session), saved.pair);
  check(
    /"l"/.test(loaded) && !difference,
    `into empty storage the file loads without a question (${difference || loaded})`,
  );
  await press(session, 'Space', 'l');
  const view = await canvasDigest(session, tileView);
  check(view.drawn && view.sha256 === saved.view.sha256, '"l" then shows the saved tile view');

  const other = renamed(desktopFile);
  const asked = await chooseFile(session, 'corvin.mrksave', other);
  await answerQuestion(session, 'files-keep');
  await waitFor(session, 'the answer', () => document.getElementById('files-said').textContent);
  const kept = pairDifference(await readStoredPair(session), saved.pair);
  check(
    /Tamsin, depth \d+\).*corvin\.mrksave \(Corvin, depth \d+\)/.test(asked) && !kept,
    `the page asks before replacing a saved game, and "Keep" keeps it (${kept || asked})`,
  );

  await chooseFile(session, 'corvin.mrksave', other);
  await answerQuestion(session, 'files-replace');
  const replaced = await waitFor(
    session,
    'the answer',
    () => document.getElementById('files-said').textContent,
  );
  const storedOther = await readStoredPair(session);
  // The keys since the game in play was last saved still count as progress to ask about.
  const stillAsks = await session.evaluate(
    () => Module.murkStats.lastKey > Module.murkStats.lastStore,
  );
  const otherCharacter = other.subarray(characterAt(other));
  check(
    /"l"/.test(replaced) &&
      storedOther['/murkhollow/mrkply.dat']?.sha256 === sha256(otherCharacter) &&
      !pairDifference(storedOther, savedSizes) &&
      stillAsks,
    `"Replace it" makes the file the stored saved game, the game in play still unsaved (${replaced})`,
  );
  await press(session, 'W');
  const untouched = pairDifference(await readStoredPair(session), saved.pair);
  check(
    !untouched,
    `the game in play was untouched: "W" saves it as it was (${untouched || 'same'})`,
  );
}

// Each visit on an origin of its own, so the second starts with the site's storage empty.
const pageSite = await serve(shortSongSite(site));
const checks = tally('transfer');
try {
  await runInEngines(checks, chosenEngines(chosen), async ({ session, check, round }) => {
    const saved = await round('the first visit', async () => {
      await openAt(session, pageSite.url);
      return firstVisit(session, check);
    });
    if (!saved) return;
    const desktopFile = await desktopRoundTrip(saved, check).catch((error) => {
      check(false, 'the desktop game ran: ' + error.message);
      return saved.file;
    });
    await round('the visit with empty storage', async () => {
      await openAt(session, await pageSite.origin());
      await secondVisit(session, saved, desktopFile, check);
    });
  });
} finally {
  await pageSite.stop();
}
checks.finish();
