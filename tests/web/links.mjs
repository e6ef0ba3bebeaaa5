// Games in links, in Chromium, Firefox ESR and WebKitGTK: the link the page makes of a recording
// chosen with "Watch a recording" holds that recording without its keys' digests, and opened in a
// fresh browser plays to the end the desktop's headless replay reaches, storing nothing; a table
// of bad links is refused in the desktop's words for the same file, storing nothing.
// Usage: node links.mjs SITE_FOLDER NATIVE_BUILD_FOLDER [ENGINE...] (all three by default)
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync, inflateRawSync } from 'node:zlib';
import { engineNames, openEngine } from './engines.mjs';
import { waitFor, waitForTitle } from './game.mjs';
import { serve } from './site.mjs';
import { tally } from './tally.mjs';

const [site, native, ...chosen] = process.argv.slice(2);
const engines = chosen.length ? chosen : engineNames;
const replays = join(dirname(fileURLToPath(import.meta.url)), '..', 'replays');
const game = resolve(native, 'murkhollow');
const work = mkdtempSync(join(tmpdir(), 'murkhollow-links-'));
const replayLimitMs = 120000;
// What the page calls the recording a link holds.
const linkedName = 'linked-game.mrkrec';

const toBase64url = (bytes) => Buffer.from(bytes).toString('base64url');

// The desktop's headless replay of the bytes as a file: the end it reaches, or the words of its
// refusal after the file's name. size makes the file that long (sparse), for the size refusal.
function desktopReplay(bytes, { size } = {}) {
  const file = join(work, 'game.mrkrec');
  writeFileSync(file, bytes);
  if (size) truncateSync(file, size);
  const folder = mkdtempSync(join(work, 'desktop-'));
  try {
    const run = spawnSync(game, ['--replay', file, '--headless', '--check'], {
      cwd: folder,
      encoding: 'utf8',
    });
    if (run.status === 2)
      return { refusal: run.stderr.trim().slice(`murkhollow: ${file} `.length) };
    const line = (name) => run.stdout.match(new RegExp(`^${name}: (.*)$`, 'm'))?.[1];
    return {
      keys: Number(line('keys')),
      depth: Number(line('depth')),
      hitPoints: Number(line('hit points')),
      experience: Number(line('experience')),
      ending: line('ending'),
      divergence: run.status === 0 ? '' : run.stdout.trim(),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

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

// Passes the start gate of a replay page (unless the page refused the link before it) and waits
// until the replay has ended or was refused.
async function watchLink(tab) {
  const first = await waitFor(
    tab,
    'the start gate or the refusal',
    () =>
      (!document.getElementById('gate').hidden && 'gate') ||
      (document.getElementById('loading').hidden && 'refused'),
  );
  if (first === 'gate') await tab.evaluate(() => document.getElementById('stage').click());
  await waitFor(
    tab,
    'the replay to end',
    () =>
      document.getElementById('loading').hidden &&
      (!window.Module.murkStats ||
        ['ended', 'refused', 'loading'].includes(Module.murkStats.replay.state)) &&
      !/^(Loading|Watching)/.test(document.getElementById('replay-status').textContent),
    null,
    replayLimitMs,
  );
  return tab.evaluate(() => ({
    state: { ...(window.Module.murkStats && Module.murkStats.replay) },
    status: document.getElementById('replay-status').textContent,
  }));
}

// Chooses the recording with "Watch a recording" and has the page make its link.
async function linkMadeByPage(session, url) {
  await session.goto(url);
  // Once the page has what it fetches: leaving it sooner cuts its downloads short.
  await waitForTitle(session);
  await session.evaluate((base64) => {
    const files = new DataTransfer();
    files.items.add(
      new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], 'death.mrkrec'),
    );
    // Later, so that this call returns before the page leaves.
    setTimeout(() => {
      const chooser = document.getElementById('replay-choose');
      chooser.files = files.files;
      chooser.dispatchEvent(new Event('change', { bubbles: true }));
    });
  }, death.toString('base64'));
  const deadline = Date.now() + 30000;
  while (
    !(await session
      .evaluate(() => location.search === '?replay-file' && document.readyState === 'complete')
      .catch(() => false))
  ) {
    if (Date.now() > deadline) throw new Error('no page opened to watch the chosen recording');
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  await session.evaluate(() => document.querySelector('#replay .game-link button').click());
  return waitFor(
    session,
    'the link',
    () => document.querySelector('#replay .game-link-text').textContent,
  );
}

async function runIn(engine, url, check) {
  const expected = desktopReplay(death);
  let link = '';
  let session = await openEngine(engine);
  try {
    link = await linkMadeByPage(session, url);
  } catch (error) {
    check(false, 'the page made a link: ' + error.message);
  } finally {
    await session.close();
  }
  for (const fault of session.faults()) check(false, fault);
  if (!link) return;
  const [page, text] = link.split('#game=');
  const held = inflateRawSync(Buffer.from(text, 'base64url'));
  const digestsAt = 6 + 2 + 1 + death[8] + 8 + 1;
  check(
    page === url &&
      held.subarray(0, digestsAt).equals(death.subarray(0, digestsAt)) &&
      held[digestsAt] === 0 &&
      held.length < death.length,
    `the link (${link.length} characters) is the page's address and death.mrkrec without its keys' digests (${held.length} of ${death.length} bytes)`,
  );
  check(
    JSON.stringify(desktopReplay(held)) === JSON.stringify(expected),
    `the desktop replays what the link holds to death.mrkrec's end ${JSON.stringify(expected)}`,
  );

  // The link in a fresh browser, closed once the game has played: leaving a page that plays a
  // game cuts its songs' downloads short, which Firefox reports as errors of the page.
  session = await openEngine(engine);
  try {
    await session.goto(link);
    const seen = await watchLink(session);
    const { keys, depth, hitPoints, experience, ending, divergence } = seen.state;
    const ended = { keys, depth, hitPoints, experience, ending, divergence };
    check(
      seen.state.state === 'ended' && JSON.stringify(ended) === JSON.stringify(expected),
      `the link opened in a fresh browser plays to the desktop's end (saw ${JSON.stringify(seen.state)}; "${seen.status}")`,
    );
    const stored = await storedAnything(session);
    check(
      stored.length === 0,
      `the linked game stored nothing (${stored.join(', ') || 'nothing'})`,
    );
  } catch (error) {
    check(false, 'the link ran to its end: ' + error.message);
  } finally {
    await session.close().catch((error) => check(false, 'the browser closed: ' + error.message));
  }
  for (const fault of session.faults()) check(false, fault);

  session = await openEngine(engine);
  try {
    for (const [n, bad] of badLinks.entries()) {
      // A query of its own makes each a new document: a link differing only in its fragment
      // would be the same document, which the page reloads itself.
      await session.goto(`${url}?link=${n}#game=${bad.text}`);
      const seen = await watchLink(session);
      const { refusal } = desktopReplay(bad.file, { size: bad.size });
      const stored = await storedAnything(session);
      check(
        seen.status === `${linkedName} ${refusal}.` && stored.length === 0,
        `${bad.what} is refused in the desktop's words ("${seen.status}"), storing ${stored.join(', ') || 'nothing'}`,
      );
    }
  } catch (error) {
    check(false, 'the links ran to their end: ' + error.message);
  } finally {
    await session.close().catch((error) => check(false, 'the browser closed: ' + error.message));
  }
  for (const fault of session.faults()) check(false, fault);
}

const { checker, finish } = tally('links');
const { url, stop } = await serve(site);
try {
  for (const engine of engines) await runIn(engine, url, checker(engine));
} finally {
  stop();
  rmSync(work, { recursive: true, force: true });
}
finish();
