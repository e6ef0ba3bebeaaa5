// Recorded games watched in the page, in Chromium, Firefox ESR and WebKitGTK: a recording named by
// the address, chosen with the page's button or dropped on a running game plays to the end the
// desktop's headless replay reaches; damaged, newer and off-site recordings are refused with one
// sentence each; and the player's saves, their tab lock and their game in another tab are left
// alone throughout.
// Usage: node replay.mjs SITE_FOLDER NATIVE_BUILD_FOLDER [ENGINE...] (all three by default)
import {
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { desktopReplay } from './desktop-replays.mjs';
import { catchDownloads, nextDownload } from './downloads.mjs';
import { newGameSaved, saveGame, visit, waitFor, waitForTitle } from './game.mjs';
import { chosenEngines, runInEngines } from './run.mjs';
import { serve } from './site.mjs';
import { shortSongSite } from './short-songs.mjs';
import { tally } from './tally.mjs';
import { readStoredPair } from './stored-saves.mjs';
import { endSeen, offerFile, pageOpened, watchToEnd } from './watching.mjs';

const [site, native, ...chosen] = process.argv.slice(2);
const replays = join(dirname(fileURLToPath(import.meta.url)), '..', 'replays');
const recorded = (name) => readFileSync(join(replays, name));

// Recordings the page must refuse, made from a good one.
const victory = readFileSync(join(replays, 'victory.mrkrec'));
const newer = Buffer.from(victory);
newer.writeUInt16LE(2, 6);
const madeRecordings = {
  'cut-short.mrkrec': victory.subarray(0, victory.length - 5),
  'newer.mrkrec': newer,
};

// The page is served from a folder of its own beside which the recordings lie under games/, as a
// static host would serve them.
function siteWithRecordings() {
  const folder = mkdtempSync(join(tmpdir(), 'murkhollow-replay-site-'));
  const shortSongs = shortSongSite(site);
  for (const name of readdirSync(shortSongs))
    symlinkSync(resolve(shortSongs, name), join(folder, name));
  mkdirSync(join(folder, 'games'));
  for (const name of readdirSync(replays).filter((name) => name.endsWith('.mrkrec'))) {
    writeFileSync(join(folder, 'games', name), readFileSync(join(replays, name)));
  }
  for (const [name, bytes] of Object.entries(madeRecordings)) {
    writeFileSync(join(folder, 'games', name), bytes);
  }
  return folder;
}

// The replay's end on the page matches the desktop's and is told to the viewer, with a link to a
// game of their own.
function checkEnded(check, what, seen, expected) {
  check(
    seen.state.state === 'ended' && JSON.stringify(endSeen(seen)) === JSON.stringify(expected),
    `${what}: plays to the desktop's end ${JSON.stringify(expected)} (saw ${JSON.stringify(seen.state)})`,
  );
  check(
    seen.canvasShown && seen.status.includes(`(${expected.ending})`) && seen.play === '',
    `${what}: the page shows the end ("${seen.status}") and offers a game without the query`,
  );
  check(!seen.elsewhere && !seen.banner, `${what}: the page never meets the saves' tab lock`);
  check(seen.storeAttempts === 0, `${what}: the recorded saves are never sent to storage`);
}

// On a page watching a recording, the "Saves and recordings" panel offers only the download of
// that recording, and the runtime refuses a saved game (the player's, packed in the first tab).
async function checkReplayFilePanel(player, viewer, recording, check) {
  await viewer.evaluate(catchDownloads);
  const offered = await viewer.evaluate(() => {
    document.getElementById('files-toggle').click();
    return [...document.querySelectorAll('#files button, #files input')]
      .filter((control) => !control.hidden && !control.closest('#files-question'))
      .map((control) => control.id);
  });
  check(
    offered.join() === 'replay-download',
    `the panel on a replay page offers only the watched recording (${offered.join(', ')})`,
  );
  await viewer.evaluate(() => document.getElementById('replay-download')?.click());
  const downloaded = await nextDownload(viewer);
  check(
    downloaded.name === 'saves-and-loads.mrkrec' && downloaded.bytes.equals(recording),
    `it downloads the recording being watched (${downloaded.name}, ${downloaded.bytes.length} bytes)`,
  );
  const packed = await player.evaluate(() => {
    const { bytes } = Module.murkTransfer.savedGame();
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  });
  const answer = await viewer.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const checked = Module.murkTransfer.check(bytes);
    return { checked: checked.refusal || '', kept: await Module.murkTransfer.keep(bytes) };
  }, packed);
  check(
    /watches a recording/.test(answer.checked) && /watches a recording/.test(answer.kept),
    `the replay page's runtime refuses a saved game ("${answer.kept}")`,
  );
}

// A recording of tests/replays handed to the page (chosen, or dropped with { drop: true }), watched
// on the page it opens, to the desktop's end.
async function watchOffered(tab, how, name, what, check) {
  await offerFile(tab, how, name, recorded(name));
  await pageOpened(tab, '?replay-file');
  checkEnded(check, what, await watchToEnd(tab), desktopReplay(native, recorded(name)));
}

// Addresses the page refuses without fetching, with the words the page must say.
const offSite = [
  ['http://elsewhere.example/victory.mrkrec', 'an address on another host'],
  ['//elsewhere.example/victory.mrkrec', 'an address without a scheme'],
  ['../victory.mrkrec', 'a path out of the page folder'],
  ['/games/victory.mrkrec', 'a path from the root'],
];

// The player's game saved in the first tab, then recordings watched in a second: named by the
// address, refused, off the site, chosen; then one dropped on the player's own game.
async function watchBesideAGame(session, url, check) {
  const { stored } = await newGameSaved(session);
  const saved = await readStoredPair(session);
  check(stored && Object.values(saved).every(Boolean), "the player's game is saved");

  const viewer = await session.newTab();
  await viewer.goto(url + '?replay=games/saves-and-loads.mrkrec');
  checkEnded(
    check,
    'an address naming a recording',
    await watchToEnd(viewer),
    desktopReplay(native, recorded('saves-and-loads.mrkrec')),
  );
  await checkReplayFilePanel(session, viewer, recorded('saves-and-loads.mrkrec'), check);

  for (const [name, bytes] of Object.entries(madeRecordings)) {
    await visit(viewer, url + '?replay=games/' + name);
    const seen = await watchToEnd(viewer);
    const { refusal } = desktopReplay(native, bytes);
    check(
      seen.state.state === 'refused' && seen.status === `${name} ${refusal}.`,
      `${name} is refused with the desktop's reason ("${seen.status}")`,
    );
  }
  for (const [address, what] of offSite) {
    await visit(viewer, url + '?replay=' + encodeURIComponent(address));
    const failed = await waitFor(
      viewer,
      'the refusal',
      () =>
        !document.getElementById('failed').hidden &&
        document.getElementById('failed-reason').textContent,
    );
    check(
      failed.includes('only a recording served beside this page can be watched'),
      `${what} is refused ("${failed}")`,
    );
  }

  await watchOffered(viewer, {}, 'death.mrkrec', 'a chosen recording', check);
  check(
    JSON.stringify(await readStoredPair(viewer)) === JSON.stringify(saved),
    'the stored saves are unchanged by the replays',
  );
  await viewer.close();

  // The player's tab still holds its saves: its "W" is stored.
  check((await saveGame(session)).stored, "the player's tab still stores its saves");
  const resaved = await readStoredPair(session);

  await watchOffered(
    session,
    { drop: true },
    'victory.mrkrec',
    'a recording dropped on the game',
    check,
  );
  check(
    JSON.stringify(await readStoredPair(session)) === JSON.stringify(resaved),
    'the stored saves are unchanged by the dropped replay',
  );
}

const folder = siteWithRecordings();
const pageSite = await serve(folder);
const checks = tally('replay');
try {
  await runInEngines(checks, chosenEngines(chosen), ({ session, check, round }) =>
    round('the replays', async () => {
      await visit(session, pageSite.url);
      await waitForTitle(session);
      await watchBesideAGame(session, pageSite.url, check);
    }),
  );
} finally {
  await pageSite.stop();
  rmSync(folder, { recursive: true, force: true });
}
checks.finish();
