// The past games in the page, in Chromium, Firefox ESR and WebKitGTK: a hall of fame stored in the
// browser (its own database, as the runtime keeps the program's table and recordings) is put into
// the game's folder at the next start and listed by the "Past games" panel in the table's order;
// each entry's Watch plays its recording to the desktop's end, Download gives its file, and its link
// holds its recording, or, for a game begun from a saved game, the page says no link can hold it.
// Usage: node past-games.mjs SITE_FOLDER NATIVE_BUILD_FOLDER [ENGINE...] (all three by default)
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateRawSync } from 'node:zlib';
import { engineNames, openEngine } from './engines.mjs';
import { waitFor, waitForTitle } from './game.mjs';
import { serve } from './site.mjs';
import { tally } from './tally.mjs';

const [site, native, ...chosen] = process.argv.slice(2);
const engines = chosen.length ? chosen : engineNames;
const replays = join(dirname(fileURLToPath(import.meta.url)), '..', 'replays');
const game = resolve(native, 'murkhollow');
const death = readFileSync(join(replays, 'death.mrkrec'));
const victory = readFileSync(join(replays, 'victory.mrkrec'));
// A recording that carries a saved game, as one begun from a saved game keeps it: only its files
// flag and their lengths matter to the page, which never makes a link of it.
const filesAt = 6 + 2 + 1 + death[8] + 8 + 1 + 1;
const withSave = Buffer.concat([
  death.subarray(0, filesAt),
  Buffer.from([1, 4, 0, 0, 0]),
  Buffer.from('save'),
  death.subarray(filesAt + 1),
]);

// The program's table as it writes it: ranked, 14 fields a line.
const entries = [
  [3, 'Tamsin', '2026-12-15T20:01:02Z', 77, 'won', 1, '', 10, 9876, 12345, 6, 0, 0, victory],
  [
    1,
    'Corvin',
    '2026-12-17T08:30:00Z',
    5,
    'killed',
    2,
    'a giant rat',
    2,
    1234,
    456,
    1,
    1,
    0,
    death,
  ],
  [2, 'Ysolde', '2026-12-16T10:00:00Z', 9, 'quit', 1, '', 1, 12, 34, 0, 0, 1, withSave],
];
const table =
  'Murkhollow hall of fame 1\n' +
  entries
    .map((entry) => [...entry.slice(0, 13), `hall-of-fame/${entry[0]}.mrkrec`].join('\t') + '\n')
    .join('');
// What the panel says of each, in order.
const listed = [
  /^1\. Tamsin, won; deepest 10, 9,876 experience, 6 of 6 treasures, 12,345 turns; 2026-12-15 20:01:02 UTC$/,
  /^2\. Corvin, killed on depth 2 by a giant rat; .*, today's dungeon$/,
  /^3\. Ysolde, quit on depth 1; .*, from a saved game$/,
];

function desktopEnd(bytes) {
  const work = mkdtempSync(join(tmpdir(), 'murkhollow-past-'));
  try {
    writeFileSync(join(work, 'game.mrkrec'), bytes);
    const run = spawnSync(game, ['--replay', 'game.mrkrec', '--headless', '--check'], {
      cwd: work,
      encoding: 'utf8',
    });
    return run.stdout.match(/^ending: (.*)$/m)?.[1];
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// Stores the files in the hall's database as the runtime does after a game ends.
const storeHall = (tab, files) =>
  tab.evaluate(
    (stored) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/murkhollow-hall', 1);
        open.onupgradeneeded = () => open.result.createObjectStore('FILES');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const transaction = open.result.transaction('FILES', 'readwrite');
          for (const [name, base64] of Object.entries(stored)) {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            transaction.objectStore('FILES').put(bytes, name);
          }
          transaction.oncomplete = () => {
            open.result.close();
            resolve();
          };
          transaction.onerror = () => reject(transaction.error);
        };
      }),
    files,
  );

// Downloads are kept in the page, never written to the disk.
function catchDownloads() {
  window.caughtDownloads = [];
  const makeUrl = URL.createObjectURL;
  const blobs = new Map();
  URL.createObjectURL = (blob) => {
    const url = makeUrl.call(URL, blob);
    blobs.set(url, blob);
    return url;
  };
  HTMLAnchorElement.prototype.click = function () {
    if (this.download)
      window.caughtDownloads.push({ name: this.download, blob: blobs.get(this.href) });
  };
}

const lastDownload = (tab) =>
  tab.evaluate(async () => {
    const caught = window.caughtDownloads.pop();
    if (!caught) return null;
    const bytes = new Uint8Array(await caught.blob.arrayBuffer());
    return { name: caught.name, base64: btoa(String.fromCharCode(...bytes)) };
  });

// Clicks a button of the listed entry (Watch, Download, or its link's), returning what it said.
const clickInRow = (tab, row, text) =>
  tab.evaluate(
    ([row, text]) => {
      const item = document.querySelectorAll('#past-games li')[row];
      Array.from(item.querySelectorAll('button'))
        .find((button) => button.textContent === text)
        .click();
    },
    [row, text],
  );

async function runIn(engine, url, check) {
  const session = await openEngine(engine);
  try {
    await session.goto(url);
    const files = { 'hall-of-fame.txt': Buffer.from(table).toString('base64') };
    for (const entry of entries) {
      files[`hall-of-fame/${entry[0]}.mrkrec`] = entry[13].toString('base64');
    }
    await storeHall(session, files);
    await session.reload();
    await session.evaluate(catchDownloads);
    await waitForTitle(session);
    await session.evaluate(() => document.getElementById('past-games-toggle').click());
    const rows = await waitFor(session, 'the past games', () => {
      const items = document.querySelectorAll('#past-games li > span');
      return items.length && Array.from(items, (item) => item.textContent);
    });
    check(
      rows.length === listed.length && listed.every((pattern, n) => pattern.test(rows[n])),
      `the stored hall is listed in the table's order: ${JSON.stringify(rows)}`,
    );

    await clickInRow(session, 1, 'Download');
    const downloaded = await lastDownload(session);
    check(
      downloaded?.name === 'murkhollow-1.mrkrec' &&
        Buffer.from(downloaded.base64, 'base64').equals(death),
      `Download gives the entry's recording (${downloaded?.name})`,
    );

    await clickInRow(session, 1, 'Copy a link to this game');
    const link = await waitFor(
      session,
      'the link',
      () =>
        document.querySelectorAll('#past-games li')[1].querySelector('.game-link-text').textContent,
    );
    const held = inflateRawSync(Buffer.from(link.split('#game=')[1], 'base64url'));
    check(
      link.startsWith(url + '#game=') && desktopEnd(held) === desktopEnd(death),
      `its link holds its game, which the desktop replays to its end (${link.length} characters)`,
    );

    await clickInRow(session, 2, 'Copy a link to this game');
    const said = await waitFor(
      session,
      'the answer',
      () =>
        document.querySelectorAll('#past-games li')[2].querySelector('[role=status]').textContent,
    );
    const file = await lastDownload(session);
    check(
      /no link can hold/.test(said) && file && Buffer.from(file.base64, 'base64').equals(withSave),
      `a game begun from a saved game gets no link, and its file instead ("${said}")`,
    );

    await clickInRow(session, 1, 'Watch');
    await waitFor(session, 'the replay page', () => location.search === '?replay-file').catch(
      () => {},
    );
    await waitFor(session, 'the start gate', () => !document.getElementById('gate').hidden);
    await session.evaluate(() => document.getElementById('stage').click());
    const watched = await waitFor(
      session,
      'the replay to end',
      () => Module.murkStats.replay?.state === 'ended' && Module.murkStats.replay.ending,
      null,
      120000,
    );
    check(
      watched === desktopEnd(death),
      `Watch plays the entry's recording to the desktop's end (${watched})`,
    );
  } catch (error) {
    check(false, 'the past games ran to their end: ' + error.message);
  } finally {
    await session.close().catch((error) => check(false, 'the browser closed: ' + error.message));
  }
  for (const fault of session.faults()) check(false, fault);
}

const { checker, finish } = tally('past-games');
const { url, stop } = await serve(site);
try {
  for (const engine of engines) await runIn(engine, url, checker(engine));
} finally {
  stop();
}
finish();
