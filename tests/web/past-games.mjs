// The past games in the page, in Chromium, Firefox ESR and WebKitGTK: a hall of fame stored in the
// browser (its own database, as the runtime keeps the program's table and recordings) is put into
// the game's folder at the next start and listed by the "Past games" panel in the table's order;
// each entry's Watch plays its recording to the desktop's end, Download gives its file, and its link
// holds its recording, or, for a game begun from a saved game, the page says no link can hold it.
// Then a game played in the page dies: the ended page tells its entry, its place and its line to
// share, and after a reload the panel lists it and Watch plays it to the desktop's end.
// Usage: node past-games.mjs SITE_FOLDER NATIVE_BUILD_FOLDER [ENGINE...] (all three by default)
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateRawSync } from 'node:zlib';
import { desktopReplay } from './desktop-replays.mjs';
import { catchDownloads, nextDownload } from './downloads.mjs';
import { press, pageSettled, visit, waitFor, waitForTitle } from './game.mjs';
import { chosenEngines, runInEngines } from './run.mjs';
import { serve } from './site.mjs';
import { shortSongSite } from './short-songs.mjs';
import { tally } from './tally.mjs';
import { pageOpened, watchToEnd } from './watching.mjs';

const [site, native, ...chosen] = process.argv.slice(2);
const replays = join(dirname(fileURLToPath(import.meta.url)), '..', 'replays');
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

// The dungeon of the death recording, played in the page by typing its keys.
const deathSeed = death.readBigUInt64LE(6 + 2 + 1 + death[8]);

// The keys that are not a character typed, as the game reads them and as the drivers name them.
const keyNames = {
  '\r': 'Enter',
  '\x1b': 'Escape',
  '\b': 'Backspace',
  ' ': 'Space',
  '\xffH': 'ArrowUp',
  '\xffP': 'ArrowDown',
  '\xffK': 'ArrowLeft',
  '\xffM': 'ArrowRight',
  '\xffG': 'Home',
  '\xffI': 'PageUp',
  '\xffO': 'End',
  '\xffQ': 'PageDown',
};

// The keys a recording's game took, to be typed again. A key no keyboard of a page gives (the
// recording tools feed the game any code) is left out: the game answers it with nothing. The
// recording carries no saved pair, so its events follow the files flag.
function typedKeys(recording) {
  const digest = recording[filesAt - 1] === 1 ? 16 : 0;
  const sizes = { E: 4, Q: 4, Z: 16 };
  const keys = [];
  for (let at = filesAt + 1; at < recording.length;) {
    const kind = String.fromCharCode(recording[at]);
    if (kind === 'K') {
      const key = recording.toString('latin1', at + 2, at + 2 + recording[at + 1]);
      const name = keyNames[key] ?? (/^[!-~]$/.test(key) ? key : '');
      if (name) keys.push(name);
      at += 2 + recording[at + 1] + digest;
    } else at += 1 + sizes[kind];
  }
  return keys;
}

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

const desktopEnd = (bytes) => desktopReplay(native, bytes).ending;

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

// The table and its recordings, by their path in the game's folder, in base64.
function plantedHall() {
  const files = { 'hall-of-fame.txt': Buffer.from(table).toString('base64') };
  for (const entry of entries) {
    files[`hall-of-fame/${entry[0]}.mrkrec`] = entry[13].toString('base64');
  }
  return files;
}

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

// Reloads the page, its downloads caught, and opens the "Past games" panel: what each entry says.
async function reloadToPastGames(tab) {
  await pageSettled(tab);
  await tab.reload();
  await tab.evaluate(catchDownloads);
  await waitForTitle(tab);
  await tab.evaluate(() => document.getElementById('past-games-toggle').click());
  return waitFor(tab, 'the past games', () => {
    const items = document.querySelectorAll('#past-games li > span');
    return items.length && Array.from(items, (item) => item.textContent);
  });
}

// Watch on a listed entry: the replay page it opens, played to its end, and that end. Watch leaves
// the page, so what the page asked for has arrived first.
async function watchRow(tab, row) {
  await pageSettled(tab);
  await clickInRow(tab, row, 'Watch');
  await pageOpened(tab, '?replay-file');
  return (await watchToEnd(tab)).state;
}

async function listsTheStoredHall(session, url, check) {
  await visit(session, url);
  await waitForTitle(session);
  await storeHall(session, plantedHall());
  const rows = await reloadToPastGames(session);
  check(
    rows.length === listed.length && listed.every((pattern, n) => pattern.test(rows[n])),
    `the stored hall is listed in the table's order: ${JSON.stringify(rows)}`,
  );

  await clickInRow(session, 1, 'Download');
  const downloaded = await nextDownload(session);
  check(
    downloaded.name === 'murkhollow-1.mrkrec' && downloaded.bytes.equals(death),
    `Download gives the entry's recording (${downloaded.name})`,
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
    () => document.querySelectorAll('#past-games li')[2].querySelector('[role=status]').textContent,
  );
  const file = await nextDownload(session);
  check(
    /no link can hold/.test(said) && file.bytes.equals(withSave),
    `a game begun from a saved game gets no link, and its file instead ("${said}")`,
  );

  const watched = (await watchRow(session, 1)).ending;
  check(
    watched === desktopEnd(death),
    `Watch plays the entry's recording to the desktop's end (${watched})`,
  );
}

// The page put away for the back button (its pagehide, as the browser sends it) while another
// page asks to upgrade the hall's database: true when the page still holds a connection to it,
// which blocks the upgrade. The upgrade is given up, so the database stays as it was, and the page
// is then shown again (its pageshow).
const holdsHallWhileAway = (tab) =>
  tab.evaluate(() =>
    new Promise((resolve) => {
      window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true }));
      const upgrade = indexedDB.open('/murkhollow-hall', 2);
      upgrade.onblocked = () => resolve(true);
      upgrade.onupgradeneeded = () => upgrade.transaction.abort();
      upgrade.onerror = (event) => {
        event.preventDefault();
        resolve(false);
      };
      upgrade.onsuccess = () => {
        upgrade.result.close();
        resolve(false);
      };
    }).finally(() =>
      window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true })),
    ),
  );

// The place a game that died on depth deepest with experience takes among the planted entries,
// which all ended earlier: victory first, then the deepest depth, then the experience.
const placeAmongPlanted = (deepest, experience) =>
  1 +
  entries.filter(
    (entry) =>
      entry[4] === 'won' || entry[7] > deepest || (entry[7] === deepest && entry[8] >= experience),
  ).length;

// A game of the death recording's dungeon, played in the page by typing its keys over the planted
// hall, dies as the recording does; the hall's connection is given up while the page is away and
// taken up again to store the game.
async function diesInThePage(session, url, check) {
  const recorded = desktopReplay(native, death);
  await visit(session, `${url}?seed=${deathSeed}`);
  await waitForTitle(session);
  await storeHall(session, plantedHall());
  await pageSettled(session);
  await session.reload();
  await waitForTitle(session);
  const seedSaid = await session.evaluate(() => document.getElementById('seed')?.textContent);
  check(
    seedSaid === `The dungeon of seed ${deathSeed}.`,
    `?seed names the dungeon ("${seedSaid}")`,
  );
  check(
    !(await holdsHallWhileAway(session)),
    'a page put away for the back button holds no connection to the past games',
  );

  const keys = typedKeys(death);
  await press(session, ...keys.slice(0, -1));
  // The last key ends the game, which waits for none after it.
  await session.press(keys.at(-1));
  const said = await waitFor(
    session,
    "the ended game's entry",
    () =>
      !document.getElementById('ended').hidden &&
      document.getElementById('ended-entry')?.textContent,
  );
  const { depth, experience } = recorded;
  const place = placeAmongPlanted(depth, experience);
  const told = said.match(
    new RegExp(
      `^(.+), killed on depth ${depth} by (.+): number ${place} of 4 in the past games\\.$`,
    ),
  );
  check(told, `the ended page tells the entry and its place ("${said}")`);
  const [, name, killer] = told || [];

  await session.evaluate(() => document.querySelector('#ended .game-link button').click());
  const line = await waitFor(
    session,
    'the line to share',
    () => document.querySelector('#ended .game-link-text').textContent,
  );
  const [shared, link] = line.split(` ${url}#game=`);
  const linked = link && desktopReplay(native, inflateRawSync(Buffer.from(link, 'base64url')));
  const sharedAs =
    `Murkhollow, seed ${deathSeed}: killed on depth ${depth} by ${killer} with ` +
    `${experience.toLocaleString('en-US')} experience, 0 of 6 treasures, ${linked?.keys} turns`;
  check(
    shared === sharedAs && linked?.ending === recorded.ending,
    `the line to share says how the game went and links to it, which the desktop replays to ` +
      `its end ("${shared}", ${linked?.ending})`,
  );

  const rows = await reloadToPastGames(session);
  const row = place - 1;
  check(
    rows.length === 4 &&
      rows[row].startsWith(
        `${place}. ${name}, killed on depth ${depth} by ${killer}; deepest ${depth}, ` +
          `${experience.toLocaleString('en-US')} experience, 0 of 6 treasures`,
      ),
    `after a reload the past games list the game in its place: ${JSON.stringify(rows)}`,
  );

  await clickInRow(session, row, 'Download');
  const kept = (await nextDownload(session)).bytes;
  const keptEnd = desktopReplay(native, kept);
  const sameEnd = (a, b) =>
    ['depth', 'hitPoints', 'experience', 'ending'].every((name) => a[name] === b[name]);
  check(
    keptEnd.keys === keys.length && sameEnd(keptEnd, recorded) && keptEnd.divergence === '',
    `the kept recording holds the ${keys.length} keys typed and replays on the desktop ` +
      `exactly, to the death recording's end (${JSON.stringify(keptEnd)})`,
  );

  const watched = await watchRow(session, row);
  check(
    sameEnd(watched, keptEnd) && watched.keys === keptEnd.keys && watched.divergence === '',
    `Watch plays the game to the desktop's end (${JSON.stringify(watched)})`,
  );
}

// Each on an origin of its own: the second plants the hall again and places its game among the
// planted entries alone.
const checks = tally('past-games');
const pageSite = await serve(shortSongSite(site));
try {
  await runInEngines(checks, chosenEngines(chosen), async ({ session, check, round }) => {
    await round('the stored hall', () => listsTheStoredHall(session, pageSite.url, check));
    await round('the game that dies in the page', async () =>
      diesInThePage(session, await pageSite.origin(), check),
    );
  });
} finally {
  await pageSite.stop();
}
checks.finish();
