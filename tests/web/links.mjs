// Games in links, in Chromium, Firefox ESR and WebKitGTK: the link the page makes of a recording
// chosen with "Watch a recording" holds that recording without its keys' digests, and opened on an
// origin never visited plays to the end the desktop's headless replay reaches, storing nothing; a table
// of bad links is refused in the desktop's words for the same file, storing nothing.
// Usage: node links.mjs SITE_FOLDER NATIVE_BUILD_FOLDER [ENGINE...] (all three by default)
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync, inflateRawSync } from 'node:zlib';
import { desktopReplay } from './desktop-replays.mjs';
import { visit, waitFor, waitForTitle } from './game.mjs';
import { chosenEngines, runInEngines } from './run.mjs';
import { serve } from './site.mjs';
import { shortSongSite } from './short-songs.mjs';
import { tally } from './tally.mjs';
import { endSeen, offerFile, pageOpened, watchToEnd } from './watching.mjs';

const [site, native, ...chosen] = process.argv.slice(2);
const replays = join(dirname(fileURLToPath(import.meta.url)), '..', 'replays');
// What the page calls the recording a link holds.
const linkedName = 'linked-game.mrkrec';

const toBase64url = (bytes) => Buffer.from(bytes).toString('base64url');

const death = readFileSync(join(replays, 'death.mrkrec'));
const newer = Buffer.from(death);
newer.writeUInt16LE(2, 6);
// Links the page must refuse: the link's text, and the file whose desktop refusal it must say.
const badLinks = [
  {
    what: 'a damaged link (no DEFLATE stream)',
    text: toBase64url(Buffer.from('these bytes were never compressed')),
    file: Buffer.from('these bytes were never compressed'),
  },
  {
    what: 'a link with letters outside base64url',
    text: 'game*of+ours/',
    file: Buffer.from('game*of+ours/'),
  },
  {
    what: 'a link inflating past 8 MB',
    text: toBase64url(deflateRawSync(Buffer.alloc(9 << 20))),
    file: Buffer.alloc(0),
    size: 300 << 20,
  },
  {
    what: 'a link of a newer recording format',
    text: toBase64url(deflateRawSync(newer)),
    file: newer,
  },
  {
    what: 'a link of a recording cut short',
    text: toBase64url(deflateRawSync(death.subarray(0, death.length - 5))),
    file: death.subarray(0, death.length - 5),
  },
];

// What the page holds in storage of any kind: IndexedDB's databases and both web storages.
const storedAnything = (tab) =>
  tab.evaluate(async () => {
    const databases = indexedDB.databases ? await indexedDB.databases() : [];
    return [
      ...databases.map((database) => 'IndexedDB ' + database.name),
      ...(localStorage.length ? ['localStorage'] : []),
      ...(sessionStorage.length ? ['sessionStorage'] : []),
    ];
  });

// Chooses the recording with "Watch a recording" and has the page make its link.
async function linkMadeByPage(session, url) {
  await visit(session, url);
  // Once the page has what it fetches: leaving it sooner cuts its downloads short.
  await waitForTitle(session);
  await offerFile(session, {}, 'death.mrkrec', death);
  await pageOpened(session, '?replay-file');
  await session.evaluate(() => document.querySelector('#replay .game-link button').click());
  return waitFor(
    session,
    'the link',
    () => document.querySelector('#replay .game-link-text').textContent,
  );
}

// The link made on one origin holds the game; opened on a fresh origin it plays to the desktop's
// end and stores nothing; each bad link is refused in the desktop's words, storing nothing.
async function linksIn({ check, round, session }) {
  const expected = desktopReplay(native, death);
  const link = await round('the page made a link', () => linkMadeByPage(session, pageSite.url));
  if (!link) return;
  const [page, text] = link.split('#game=');
  const held = inflateRawSync(Buffer.from(text, 'base64url'));
  const digestsAt = 6 + 2 + 1 + death[8] + 8 + 1;
  check(
    page === pageSite.url &&
      held.subarray(0, digestsAt).equals(death.subarray(0, digestsAt)) &&
      held[digestsAt] === 0 &&
      held.length < death.length,
    `the link (${link.length} characters) is the page's address and death.mrkrec without its keys' digests (${held.length} of ${death.length} bytes)`,
  );
  check(
    JSON.stringify(desktopReplay(native, held)) === JSON.stringify(expected),
    `the desktop replays what the link holds to death.mrkrec's end ${JSON.stringify(expected)}`,
  );

  // The same link on an origin that has never been visited, as a fresh browser would open it.
  await round('the link on a fresh origin', async () => {
    await visit(session, (await pageSite.origin()) + '#game=' + text);
    const seen = await watchToEnd(session);
    check(
      seen.state.state === 'ended' && JSON.stringify(endSeen(seen)) === JSON.stringify(expected),
      `the link opened on a fresh origin plays to the desktop's end (saw ${JSON.stringify(seen.state)}; "${seen.status}")`,
    );
    const stored = await storedAnything(session);
    check(
      stored.length === 0,
      `the linked game stored nothing (${stored.join(', ') || 'nothing'})`,
    );
  });

  await round('the bad links', async () => {
    const url = await pageSite.origin();
    for (const [n, bad] of badLinks.entries()) {
      // A query of its own makes each a new document: a link differing only in its fragment
      // would be the same document, which the page reloads itself.
      await visit(session, `${url}?link=${n}#game=${bad.text}`);
      const seen = await watchToEnd(session);
      const { refusal } = desktopReplay(native, bad.file, { size: bad.size });
      const stored = await storedAnything(session);
      check(
        seen.status === `${linkedName} ${refusal}.` && stored.length === 0,
        `${bad.what} is refused in the desktop's words ("${seen.status}"), storing ${stored.join(', ') || 'nothing'}`,
      );
    }
  });
}

const pageSite = await serve(shortSongSite(site));
const checks = tally('links');
try {
  await runInEngines(checks, chosenEngines(chosen), linksIn);
} finally {
  await pageSite.stop();
}
checks.finish();
