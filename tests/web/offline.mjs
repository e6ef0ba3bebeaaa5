// Offline play in Chromium, whose offline emulation switches the network off: after one visit the
// page installs and starts, plays, saves and loads with no network; a rebuild that cannot be kept
// whole is neither kept nor announced; a rebuild that can is announced without touching the game in
// play, and the next start runs it whole, from the network and then from what is kept.
// Usage: node offline.mjs SITE_FOLDER
import { renameSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { contentId, copyBuild, fetchedFiles, rebuild } from './content-id.mjs';
import { openEngine } from './engines.mjs';
import {
  canvasDigest,
  newGame,
  poll,
  press,
  reloadAndLoad,
  saveGame,
  tileView,
  waitFor,
  waitForTitle,
} from './game.mjs';
import { serve } from './site.mjs';
import { tally } from './tally.mjs';

const [site] = process.argv.slice(2);

const checks = tally('offline');
const check = checks.checker('chromium');
// What the browser reported from the page in every start.
const faults = [];

// Waits until an asynchronous condition, run in the page, gives a true value.
const until = (session, what, condition, arg = null) =>
  poll(what, () => session.evaluate(condition, arg));

// The page is under the worker and its build is kept: what an offline start needs.
const buildKept = async () =>
  !!navigator.serviceWorker.controller &&
  !!(await caches.match(`index.html?v=${Module.murkBuild}`));

// The songs the page fetched, once the song the game asked for last is among them and every one of
// them is kept. (A song still on its way is not listed yet.)
const songsKept = async () => {
  const songs = performance
    .getEntriesByType('resource')
    .map((entry) => entry.name)
    .filter((name) => /\.ogg\?v=/.test(name));
  const current = `/sounds/${Module.murkStats.song}.ogg?`;
  const kept = await Promise.all(songs.map((song) => caches.match(song)));
  return songs.some((song) => song.includes(current)) && kept.every(Boolean) && songs;
};

// What the worker keeps and which worker holds the page, said when songs are not kept.
const keepingState = async () => {
  const controller = navigator.serviceWorker.controller;
  const build =
    controller &&
    (await new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (event) => resolve(event.data);
      controller.postMessage('build', [channel.port2]);
      setTimeout(() => resolve('no answer'), 2000);
    }));
  const songs = performance
    .getEntriesByType('resource')
    .filter((entry) => /\.ogg\?v=/.test(entry.name))
    .map((entry) => `${new URL(entry.name).pathname} ${entry.responseStatus}`);
  return { page: Module.murkBuild, worker: build, caches: await caches.keys(), songs };
};

// The song the game asked for last, once the page has it, with the status it arrived with.
const songArrived = () => {
  const song = `/sounds/${Module.murkStats.song}.ogg?v=${Module.murkBuild}`;
  const entry = performance
    .getEntriesByType('resource')
    .find(
      (candidate) => new URL(candidate.name).pathname + new URL(candidate.name).search === song,
    );
  return entry && { song, status: entry.responseStatus };
};

async function checkSongArrived(session, when) {
  const arrived = await waitFor(session, 'the song ' + when, songArrived).catch(() => null);
  check(arrived?.status === 200, `offline, the song ${when} plays (${arrived?.song})`);
}

// The manifest as Chromium reads it: installable, with icons of the sizes it says.
async function checkManifest(session) {
  const { context, page } = session.driver.playwright;
  const devtools = await context.newCDPSession(page);
  const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
  check(
    installabilityErrors.length === 0,
    'Chromium can install the page' +
      installabilityErrors.map((error) => ': ' + error.errorId).join(''),
  );
  const manifest = await session.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const found = await (await fetch(link.href)).json();
    const icons = await Promise.all(
      found.icons.map(async (icon) => {
        const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
        return `${bitmap.width}x${bitmap.height}` === icon.sizes;
      }),
    );
    return { ...found, iconsAsSaid: icons.every(Boolean) };
  });
  check(
    manifest.name === 'Murkhollow' &&
      manifest.orientation === 'landscape' &&
      manifest.theme_color === '#111111' &&
      manifest.icons.length > 0 &&
      manifest.iconsAsSaid,
    'the manifest names the game, landscape and dark, with icons of the sizes it says',
  );
}

// One start of the browser on the profile the worker lives in, online or not.
async function start(profile, online, url) {
  const session = await openEngine('chromium', { profile });
  try {
    if (!online) await goOffline(session);
    await session.goto(url);
    await waitForTitle(session);
  } catch (error) {
    await session.close();
    faults.push(...session.faults());
    throw error;
  }
  return session;
}

// The network off: the test server stopped, so that nothing at all can come from it, Chromium's
// offline emulation on, and the browser's own cache emptied, which would still give what it holds:
// only what the worker keeps may count. The server comes back on the same port, the page's origin.
async function goOffline(session) {
  await server.stop();
  const { context, page } = session.driver.playwright;
  const devtools = await context.newCDPSession(page);
  await devtools.send('Network.clearBrowserCache');
  await devtools.detach();
  await context.setOffline(true);
}

async function goOnline(session) {
  server = await serve(copy, { port: new URL(server.url).port });
  await session.driver.playwright.context.setOffline(false);
}

// Asks the worker to look for a new build, and waits until it is kept or given up.
const lookForUpdate = async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const worker = registration.installing;
  if (worker) {
    await new Promise((resolve) => {
      const settled = () => worker.state !== 'installing' && resolve();
      worker.addEventListener('statechange', settled);
      settled();
    });
  }
  return !!registration.waiting;
};

const noticeShown = () => !document.getElementById('newer').hidden;

// Every file the page fetched carries the build's id.
async function checkWhole(session, id, when) {
  const files = await session.evaluate(fetchedFiles);
  const stale = files.filter((file) => !file.endsWith('?v=' + id));
  check(
    (await session.evaluate(() => Module.murkBuild)) === id && files.length > 0 && !stale.length,
    `${when}, the page runs the build ${id} whole` + (stale.length ? ': not ' + stale : ''),
  );
}

async function firstVisit(profile, url) {
  const session = await start(profile, true, url);
  try {
    await press(session, 'Space');
    await newGame(session);
    await until(session, 'the build to be kept', buildKept);
    // The title's song and the first level's at least.
    const songs = await until(session, 'the songs to be kept', songsKept).catch(() => []);
    check(songs.length >= 2, `the visit's songs are kept (${songs.length})`);
    await checkManifest(session);
  } finally {
    await session.close();
    faults.push(...session.faults());
  }
}

// Title, new game, "W", reload, load, all with the network off. Leaves the game in play.
async function playOffline(session, id) {
  await checkSongArrived(session, 'of the title');
  await checkWhole(session, id, 'offline');
  await press(session, 'Space');
  await newGame(session);
  await checkSongArrived(session, 'of the first level');
  const { stores, failedStores } = await saveGame(session);
  check(stores === 1 && failedStores === 0, 'offline, "W" stores the game');
  const saved = await canvasDigest(session, tileView);
  const loaded = await reloadAndLoad(session);
  check(saved.drawn && loaded.sha256 === saved.sha256, 'offline, the reloaded page loads the game');
  return loaded;
}

// A new build whose pack cannot be had is not kept, and the page says nothing.
async function checkBrokenRebuild(session, copy, oldId) {
  rebuild(copy);
  const newId = contentId(copy);
  check(newId !== oldId, 'the rebuild has another content id');
  const pack = join(copy, 'files.tar.gz');
  renameSync(pack, pack + '.away');
  try {
    const waiting = await session.evaluate(lookForUpdate);
    const keptAny = await session.evaluate(
      (id) => Promise.all(['index.html', 'main.js'].map((file) => caches.match(`${file}?v=${id}`))),
      newId,
    );
    check(
      !waiting && keptAny.every((file) => !file) && !(await session.evaluate(noticeShown)),
      'a new build that cannot be fetched whole is not kept, nor said to be ready',
    );
  } finally {
    renameSync(pack + '.away', pack);
  }
  return newId;
}

// The same build, now whole on the server: kept, and said to be ready, with the game left as it is.
async function checkNewerAnnounced(session, oldId, inPlay) {
  await session.evaluate(() => (window.murkSameDocument = true));
  check(await session.evaluate(lookForUpdate), 'the new build is kept and waits');
  const notice = await waitFor(
    session,
    'the notice',
    () => !document.getElementById('newer').hidden && document.getElementById('newer').textContent,
  ).catch(() => '');
  check(/newer version/.test(notice), 'the page says a newer version is ready: ' + notice);
  const same = await session.evaluate(() => [window.murkSameDocument, Module.murkBuild]);
  check(
    same[0] === true &&
      same[1] === oldId &&
      (await canvasDigest(session, tileView)).sha256 === inPlay.sha256,
    'the game in play goes on: the same page, build and screen',
  );
}

const copy = await copyBuild(site);
const profile = await mkdtemp(join(tmpdir(), 'murkhollow-offline-'));
let server = await serve(copy);
try {
  const oldId = contentId(copy);
  const url = server.url;
  await firstVisit(profile, url);

  let session = await start(profile, false, url);
  let newId = oldId;
  try {
    const inPlay = await playOffline(session, oldId);
    await goOnline(session);
    newId = await checkBrokenRebuild(session, copy, oldId);
    await checkNewerAnnounced(session, oldId, inPlay);
  } finally {
    await session.close();
    faults.push(...session.faults());
  }

  // The next start, with the network: the new build whole, and the old one's files no longer kept.
  session = await start(profile, true, url);
  try {
    await checkWhole(session, newId, 'at the next start');
    const gone = await until(
      session,
      "the old build's files to go",
      async (id) => {
        const files = ['index.html', 'main.js', 'files.tar.gz'].map((file) => `${file}?v=${id}`);
        const kept = await Promise.all(files.map((file) => caches.match(file)));
        return kept.every((file) => !file);
      },
      oldId,
    ).catch(() => false);
    check(gone, "the old build's files are no longer kept");
    const songs = await until(session, 'the songs to be kept', songsKept).catch(async () => {
      console.log('offline:   ' + JSON.stringify(await session.evaluate(keepingState)));
      return [];
    });
    check(songs.length > 0, `the new build's songs are kept as they play (${songs.length})`);
    await goOffline(session);
    await session.reload();
    await waitForTitle(session);
    await checkWhole(session, newId, 'offline after the next start');
  } finally {
    await session.close();
    faults.push(...session.faults());
  }
} catch (error) {
  check(false, 'the offline test ran to its end: ' + error.message);
} finally {
  await server.stop();
  await rm(copy, { recursive: true, force: true });
  await rm(profile, { recursive: true, force: true, maxRetries: 5 });
}
for (const fault of faults) check(false, fault);
checks.finish();
