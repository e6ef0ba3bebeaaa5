// Recorded games watched in the page, in Chromium, Firefox ESR and WebKitGTK: a recording named by
// the address, chosen with the page's button or dropped on a running game plays to the end the
// desktop's headless replay reaches; damaged, newer and off-site recordings are refused with one
// sentence each; and the player's saves, their tab lock and their game in another tab are left
// alone throughout.
// Usage: node replay.mjs SITE_FOLDER NATIVE_BUILD_FOLDER [ENGINE...] (all three by default)
import { spawnSync } from 'node:child_process';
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
import { engineNames, openEngine } from './engines.mjs';
import { newGame, press, stats, waitFor, waitForTitle } from './game.mjs';
import { serve } from './site.mjs';
import { readStoredPair } from './stored-saves.mjs';

const [site, native, ...chosen] = process.argv.slice(2);
const engines = chosen.length ? chosen : engineNames;
const replays = join(dirname(fileURLToPath(import.meta.url)), '..', 'replays');
const game = resolve(native, 'murkhollow');
// A replay at the page's first pace takes a few seconds a game; victory is sped up by the test.
const replayLimitMs = 120000;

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
  for (const name of readdirSync(site)) symlinkSync(resolve(site, name), join(folder, name));
  mkdirSync(join(folder, 'games'));
  for (const name of readdirSync(replays).filter((name) => name.endsWith('.mrkrec'))) {
    writeFileSync(join(folder, 'games', name), readFileSync(join(replays, name)));
  }
  for (const [name, bytes] of Object.entries(madeRecordings)) {
    writeFileSync(join(folder, 'games', name), bytes);
  }
  return folder;
}

// The end the desktop's headless replay reaches, or its refusal's words after the file's name.
function desktopReplay(file) {
  const work = mkdtempSync(join(tmpdir(), 'murkhollow-replay-desktop-'));
  try {
    const run = spawnSync(game, ['--replay', file, '--headless', '--check'], {
      cwd: work,
      encoding: 'utf8',
    });
    if (run.status === 2)
      return { refusal: run.stderr.trim().slice(`murkhollow: ${file} `.length) };
    const line = (name) => run.stdout.match(new RegExp(`^${name}: (.*)$`, 'm'))[1];
    return {
      keys: Number(line('keys')),
      depth: Number(line('depth')),
      hitPoints: Number(line('hit points')),
      experience: Number(line('experience')),
      ending: line('ending'),
      divergence: '',
    };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// Passes the start gate of a replay page and waits until the replay is over or refused.
async function watchToEnd(tab, { speedUp = false } = {}) {
  await waitFor(tab, 'the start gate', () => !document.getElementById('gate').hidden);
  // A click in the page: WebKit's driver does not always give a second window the keyboard.
  await tab.evaluate(() => document.getElementById('stage').click());
  const first = await waitFor(
    tab,
    'the replay to start',
    () =>
      Module.murkStats.replay &&
      Module.murkStats.replay.state !== 'loading' &&
      Module.murkStats.replay.state,
    null,
    replayLimitMs,
  );
  if (speedUp && first === 'pace') {
    for (let n = 0; n < 5; n++) await tab.press('+');
    await waitFor(tab, 'the fastest pace', () => Module.murkStats.replay.keysPerSecond === 256);
  }
  await waitFor(
    tab,
    'the replay to end',
    () => ['ended', 'refused'].includes(Module.murkStats.replay.state),
    null,
    replayLimitMs,
  );
  return tab.evaluate(() => ({
    state: { ...Module.murkStats.replay },
    status: document.getElementById('replay-status').textContent,
    play: document.getElementById('replay-play').hidden
      ? null
      : new URL(document.getElementById('replay-play').href).search,
    elsewhere: !document.getElementById('elsewhere').hidden,
    banner: !document.getElementById('banner').hidden,
    canvasShown: !document.getElementById('screen').hidden,
    storeAttempts: Module.murkStats.stores + Module.murkStats.failedStores,
  }));
}

// The replay's end on the page matches the desktop's and is told to the viewer, with a link to a
// game of their own.
function checkEnded(check, what, seen, expected) {
  const { keys, depth, hitPoints, experience, ending, divergence } = seen.state;
  const ended = { keys, depth, hitPoints, experience, ending, divergence };
  check(
    seen.state.state === 'ended' && JSON.stringify(ended) === JSON.stringify(expected),
    `${what}: plays to the desktop's end ${JSON.stringify(expected)} (saw ${JSON.stringify(seen.state)})`,
  );
  check(
    seen.canvasShown && seen.status.includes(`(${expected.ending})`) && seen.play === '',
    `${what}: the page shows the end ("${seen.status}") and offers a game without the query`,
  );
  check(!seen.elsewhere && !seen.banner, `${what}: the page never meets the saves' tab lock`);
  check(seen.storeAttempts === 0, `${what}: the recorded saves are never sent to storage`);
}

// Hands the page a file as the browser would on a drop, or through its file chooser, then waits
// for the page it opens to watch it.
async function offerFile(tab, how, name, bytes) {
  await tab.evaluate(
    ([how, name, base64]) => {
      const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const files = new DataTransfer();
      files.items.add(new File([data], name));
      // Later, so that this call returns before the page leaves.
      setTimeout(() => {
        if (how === 'drop') {
          const drop = new DragEvent('drop', {
            dataTransfer: files,
            bubbles: true,
            cancelable: true,
          });
          document.getElementById('stage').dispatchEvent(drop);
        } else {
          const chooser = document.getElementById('replay-choose');
          chooser.files = files.files;
          chooser.dispatchEvent(new Event('change', { bubbles: true }));
        }
      });
    },
    [how, name, Buffer.from(bytes).toString('base64')],
  );
  // The page the file opens; the driver cannot read one that is being left.
  const deadline = Date.now() + 30000;
  for (;;) {
    const arrived = await tab
      .evaluate(() => location.search === '?replay-file' && document.readyState === 'complete')
      .catch(() => false);
    if (arrived) return;
    if (Date.now() > deadline)
      throw new Error(
        `no page opened to watch the ${how === 'drop' ? 'dropped' : 'chosen'} ${name}`,
      );
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// On a page watching a recording, the "Saves and recordings" panel offers only the download of
// that recording, and the runtime refuses a saved game (the player's, packed in the first tab).
async function checkReplayFilePanel(player, viewer, recording, check) {
  const offered = await viewer.evaluate(() => {
    window.caughtDownloads = [];
    URL.createObjectURL = (blob) => {
      window.caughtDownloads.push(blob);
      return 'blob:caught';
    };
    HTMLAnchorElement.prototype.click = function () {
      window.caughtDownloads.at(-1).name = this.download;
    };
    document.getElementById('files-toggle').click();
    return [...document.querySelectorAll('#files button, #files input')]
      .filter((control) => !control.hidden && !control.closest('#files-question'))
      .map((control) => control.id);
  });
  check(
    offered.join() === 'replay-download',
    `the panel on a replay page offers only the watched recording (${offered.join(', ')})`,
  );
  const downloaded = await viewer.evaluate(async () => {
    document.getElementById('replay-download')?.click();
    await new Promise((done) => setTimeout(done, 500));
    const blob = window.caughtDownloads[0];
    if (!blob) return null;
    const bytes = new Uint8Array(await blob.arrayBuffer());
    return { name: blob.name, length: bytes.length, start: Array.from(bytes.subarray(0, 64)) };
  });
  check(
    downloaded?.name === 'saves-and-loads.mrkrec' &&
      downloaded.length === recording.length &&
      Buffer.from(downloaded.start).equals(recording.subarray(0, 64)),
    `it downloads the recording being watched (${downloaded?.name}, ${downloaded?.length} bytes)`,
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

// Addresses the page refuses without fetching, with the words the page must say.
const offSite = [
  ['http://elsewhere.example/victory.mrkrec', 'an address on another host'],
  ['//elsewhere.example/victory.mrkrec', 'an address without a scheme'],
  ['../victory.mrkrec', 'a path out of the page folder'],
  ['/games/victory.mrkrec', 'a path from the root'],
];

async function runIn(engine, url, check) {
  const session = await openEngine(engine);
  let viewer;
  try {
    // The player's game, saved, in the first tab.
    await session.goto(url);
    await waitForTitle(session);
    await press(session, 'Space');
    await newGame(session);
    await press(session, 'W');
    const saved = await readStoredPair(session);
    check(
      (await stats(session)).stores === 1 && Object.values(saved).every(Boolean),
      "the player's game is saved",
    );

    viewer = await session.newTab();
    const named = join(replays, 'saves-and-loads.mrkrec');
    await viewer.goto(url + '?replay=games/saves-and-loads.mrkrec');
    checkEnded(
      check,
      'an address naming a recording',
      await watchToEnd(viewer),
      desktopReplay(named),
    );

    await checkReplayFilePanel(session, viewer, readFileSync(named), check);

    for (const name of Object.keys(madeRecordings)) {
      await viewer.goto(url + '?replay=games/' + name);
      const seen = await watchToEnd(viewer);
      const { refusal } = desktopReplay(join(folder, 'games', name));
      check(
        seen.state.state === 'refused' && seen.status === `${name} ${refusal}.`,
        `${name} is refused with the desktop's reason ("${seen.status}")`,
      );
    }
    for (const [address, what] of offSite) {
      await viewer.goto(url + '?replay=' + encodeURIComponent(address));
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

    const death = join(replays, 'death.mrkrec');
    await offerFile(viewer, 'choose', 'death.mrkrec', readFileSync(death));
    checkEnded(check, 'a chosen recording', await watchToEnd(viewer), desktopReplay(death));
    check(
      JSON.stringify(await readStoredPair(viewer)) === JSON.stringify(saved),
      'the stored saves are unchanged by the replays',
    );

    await viewer.close();

    // The player's tab still holds its saves: its "W" is stored.
    const before = await stats(session);
    await press(session, 'W');
    const after = await waitFor(
      session,
      'the store',
      (count) => Module.murkStats.stores > count,
      before.stores,
    ).then(() => stats(session));
    check(after.failedStores === before.failedStores, "the player's tab still stores its saves");
    const resaved = await readStoredPair(session);

    const won = join(replays, 'victory.mrkrec');
    await offerFile(session, 'drop', 'victory.mrkrec', readFileSync(won));
    const seen = await watchToEnd(session, { speedUp: true });
    checkEnded(check, 'a recording dropped on the game', seen, desktopReplay(won));
    check(
      JSON.stringify(await readStoredPair(session)) === JSON.stringify(resaved),
      'the stored saves are unchanged by the dropped replay',
    );
  } catch (error) {
    check(false, 'the replays ran to their end: ' + error.message);
    for (const tab of [session, viewer]) {
      const seen = await tab?.evaluate(() => document.body.innerText).catch(() => '');
      console.log(
        `${engine}:   the page said: ${String(seen).slice(0, 300).replace(/\n/g, ' / ')}`,
      );
    }
  } finally {
    await session.close().catch((error) => check(false, 'the browser closed: ' + error.message));
  }
  for (const fault of session.faults()) check(false, fault);
}

const folder = siteWithRecordings();
const { url, stop } = await serve(folder);
let failed = 0;
try {
  for (const engine of engines) {
    await runIn(engine, url, (ok, what) => {
      console.log(`${engine}: ${ok ? 'ok' : 'FAILED'}: ${what}`);
      if (!ok) failed++;
    });
  }
} finally {
  stop();
  rmSync(folder, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
