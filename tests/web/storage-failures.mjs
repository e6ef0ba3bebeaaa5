// The storage failure cases, one table run in every engine, each case on an origin of its own:
// storage that cannot be opened, a store that fails, aborts, fails by halves or stalls, no Web
// Audio, taps before the game runs, a second tab, and a page that cannot start. Each fault is
// planted by the test server before the page's own scripts run.
import { newGame, newGameSaved, press, stats, visit, waitFor, waitForTitle } from './game.mjs';
import { pairDifference, readStoredPair, savedSizes } from './stored-saves.mjs';

// Planted in every case's page: what a fault did, counted, so a case whose fault never acted fails.
const counter = 'window.murkFaultActs = 0;';

// IndexedDB refused as a browser does with storage switched off for the site.
const storageBlocked = `${counter}
IDBFactory.prototype.open = function () {
  window.murkFaultActs++;
  throw new DOMException('The operation is insecure.', 'SecurityError');
};`;

// While window.murkFault is 'error', a put throws as on a full quota; while it is 'abort', the
// transaction is aborted once its puts are made, as a full quota does in some browsers without an
// error of its own; while it is 'level fails', the level's put fails on its own request (a
// ConstraintError: it is made as an add of a record that exists) and the character's succeeds;
// while it is 'stall', the transaction is kept busy for window.murkStallMs after its puts and
// then left to complete, and window.murkStallEnd says how it ended.
const storeFaults = `${counter}
const put = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function (...args) {
  if (window.murkFault === 'error') {
    window.murkFaultActs++;
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  }
  const transaction = this.transaction;
  if (window.murkFault === 'level fails' && String(args[1]).endsWith('/mrklvl.dat')) {
    window.murkFaultActs++;
    return this.add(...args);
  }
  const request = put.apply(this, args);
  const ofPair = String(args[1]).endsWith('.dat');
  if (window.murkFault === 'stall' && ofPair && !transaction.murkStalling) {
    transaction.murkStalling = true;
    window.murkFaultActs++;
    window.murkStallEnd = '';
    transaction.addEventListener('complete', () => (window.murkStallEnd = 'complete'));
    transaction.addEventListener('abort', () => (window.murkStallEnd = 'abort'));
    const until = performance.now() + window.murkStallMs;
    const store = this;
    const keepBusy = () => {
      if (performance.now() > until) return;
      try {
        store.get('murk-stall').onsuccess = keepBusy;
      } catch {
        // Aborted meanwhile (WebKit may still deliver the last success): the stall is over.
      }
    };
    keepBusy();
  }
  if (window.murkFault === 'abort' && !transaction.murkAborting) {
    transaction.murkAborting = true;
    queueMicrotask(() => {
      window.murkFaultActs++;
      transaction.abort();
    });
  }
  return request;
};`;

// Locks refused before they are granted, as some browsers do for some pages.
const locksRefused = `${counter}
LockManager.prototype.request = function () {
  window.murkFaultActs++;
  return Promise.reject(new DOMException('Locks are not offered to this page.', 'SecurityError'));
};`;

// The runtime's own requests for the pack, counted in the page.
const packFetches = `window.murkPackFetches = 0;
const fetchFile = window.fetch;
window.fetch = function (resource, ...rest) {
  if (String(resource).startsWith('files.tar.gz')) window.murkPackFetches++;
  return fetchFile.call(this, resource, ...rest);
};`;

// Locks granted as ever, but a request to take the lock over from another tab refused before it is
// granted.
const takeOverRefused = `${counter}
const request = LockManager.prototype.request;
LockManager.prototype.request = function (name, options, ...rest) {
  if (options && options.steal) {
    window.murkFaultActs++;
    return Promise.reject(new DOMException('Locks are not offered to this page.', 'SecurityError'));
  }
  return request.call(this, name, options, ...rest);
};`;

// Web Audio switched off, as a browser may offer it.
const noWebAudio = `${counter}
delete window.AudioContext;
delete window.webkitAudioContext;`;

// An AudioContext that refuses to be made.
const soundRefused = `${counter}
window.AudioContext = function () {
  window.murkFaultActs++;
  throw new DOMException('Sound is not allowed here.', 'NotAllowedError');
};`;

// Taps on the touch pad's Esc from the first moment until the game's picture shows: before the
// program exists, while it loads, and while it starts.
const earlyTaps = `${counter}
const tapEarly = () => {
  const screen = document.getElementById('screen');
  if (screen && !screen.hidden) return;
  const escape = document.querySelector('#pad button[aria-label="Escape"]');
  if (escape) {
    window.murkFaultActs++;
    escape.click();
  }
  setTimeout(tapEarly, 5);
};
tapEarly();`;

const visible = (id) => !document.getElementById(id).hidden;
const textOf = (id) => document.getElementById(id).textContent;
const armFault = (tab, fault) => tab.evaluate((value) => (window.murkFault = value), fault);
// Whether leaving now would ask the player first (the page's own beforeunload listener).
const asks = (tab) =>
  tab.evaluate(() => {
    const event = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });
const faultActs = (tab) => tab.evaluate(() => window.murkFaultActs);

// With each fault in turn, a store fails and leaves the stored pair as it was; with the fault gone,
// the next is stored and the stored pair changes.
async function storesFailThenWork(tab, check) {
  await newGameSaved(tab);
  check((await stats(tab)).stores === 1, 'the first "W" is stored');
  for (const [n, fault] of ['error', 'abort', 'level fails'].entries()) {
    const before = await readStoredPair(tab);
    const acts = await faultActs(tab);
    await armFault(tab, fault);
    // Steps every way, so that some step is taken (a step into a wall takes no turn), and "d"
    // switches dodging, so that both records to save differ from the stored ones.
    await press(tab, 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp', 'd', 'W');
    const failed = await stats(tab);
    check(
      (await faultActs(tab)) > acts && failed.failedStores === n + 1 && failed.stores === n + 1,
      `with the ${fault} fault, "W" counts a failed store (failed ${failed.failedStores}, ` +
        `stored ${failed.stores})`,
    );
    const kept = pairDifference(await readStoredPair(tab), before);
    check(!kept, `the stored pair is the one before the ${fault}` + (kept && ': ' + kept));
    await armFault(tab, '');
    await press(tab, 'W');
    check((await stats(tab)).stores === n + 2, `with the ${fault} fault gone, "W" is stored again`);
    const after = await readStoredPair(tab);
    check(
      !pairDifference(after, savedSizes) && pairDifference(after, before) !== '',
      `after the ${fault}, the stored pair is the new one`,
    );
  }
}

// A store that takes its time: while it is under way leaving asks first, though the game's folder
// already holds the pair; one that completes in time is stored, and one that stalls past the time
// limit fails and leaves storage with the pair it had, even once the stalled store would complete.
// The page's time limit is lowered from its 15 s for the case, so that the stall past it is not
// most of the browser test's time; the page reads the limit at each store.
async function storesStall(tab, check) {
  const timeLimitMs = 5000;
  await tab.evaluate((ms) => (globalThis.murk.saves.timeLimitMs = ms), timeLimitMs);
  for (const [what, stallMs] of [
    ['a store that completes in time', 1000],
    ['a store that stalls past the time limit', timeLimitMs + 3000],
  ]) {
    const before = await readStoredPair(tab);
    await press(tab, 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp', 'd');
    const counts = await stats(tab);
    const acts = await faultActs(tab);
    await tab.evaluate((ms) => (window.murkStallMs = ms), stallMs);
    await armFault(tab, 'stall');
    await tab.press('W');
    await waitFor(tab, 'the store to start', (count) => window.murkFaultActs > count, acts);
    check(await asks(tab), `${what}: leaving while it is stored asks first`);
    await waitFor(
      tab,
      'the game to take "W"',
      (count) => Module.murkStats.waitingForKey && Module.murkStats.keyWaits > count,
      counts.keyWaits,
      timeLimitMs * 2,
    );
    await armFault(tab, '');
    const after = await stats(tab);
    const stored = await readStoredPair(tab);
    const ended = await tab.evaluate(() => window.murkStallEnd);
    if (stallMs < timeLimitMs) {
      check(
        after.stores === counts.stores + 1 &&
          ended === 'complete' &&
          pairDifference(stored, before) !== '' &&
          !(await asks(tab)),
        `${what}: it is stored, and leaving then asks nothing (${ended})`,
      );
    } else {
      // Wait for the stalled store's own end before the pair is read again.
      await waitFor(tab, 'the stalled store to end', () => window.murkStallEnd, null, stallMs);
      const kept = pairDifference(await readStoredPair(tab), before);
      const end = await tab.evaluate(() => window.murkStallEnd);
      check(
        after.failedStores === counts.failedStores + 1 && after.stores === counts.stores && !kept,
        `${what}: "W" counts a failed store and the stored pair is the one before ` +
          `(${kept || 'the same'}; the store ended: ${end})`,
      );
      check(await asks(tab), `${what}: leaving then still asks first`);
    }
  }
}

// The second tab waits at its notice while the first plays on; taking the game over there leaves
// the first saving nothing.
async function secondTab(first, url, check) {
  await newGameSaved(first);
  const second = await first.newTab();
  await second.goto(url);
  await waitFor(second, 'the notice of the game open elsewhere', visible, 'elsewhere');
  // Polled in the page for two seconds: the game must not start behind the notice.
  const started = await second.evaluate(
    () =>
      new Promise((resolve) => {
        const end = performance.now() + 2000;
        const poll = () => {
          if (Module.murkStats.presents > 0 || performance.now() > end) {
            resolve(Module.murkStats.presents);
          } else setTimeout(poll, 10);
        };
        poll();
      }),
  );
  check(started === 0, 'the second tab shows its notice and does not start the game');
  await press(first, 'ArrowRight', 's', 'W');
  const firstSaved = await readStoredPair(first);
  check((await stats(first)).stores === 2, 'the first tab still stores while the second waits');
  check(
    (await second.evaluate(() => Module.murkStats.presents)) === 0,
    'the second tab has not started after the first saved again',
  );
  const seen = pairDifference(await readStoredPair(second), firstSaved);
  check(!seen, "the stored pair is the first tab's" + (seen && ': ' + seen));

  await second.evaluate(() => document.getElementById('play-here').click());
  await waitForTitle(second);
  check(true, '"Play here instead" starts the game in the second tab');
  await waitFor(first, 'the banner in the first tab', visible, 'banner');
  check(
    /another tab/.test(await first.evaluate(textOf, 'banner')),
    'the first tab says the game is open in another tab',
  );
  await press(first, 'ArrowLeft', 'W');
  const { stores, failedStores } = await stats(first);
  check(stores === 2 && failedStores === 1, 'a "W" in the first tab is not stored');
  const kept = pairDifference(await readStoredPair(second), firstSaved);
  check(!kept, 'the stored pair is still what the first tab saved' + (kept && ': ' + kept));
  await second.close();
}

// The second tab's "Play here instead" refused its lock: the second tab says it cannot start, and
// the first plays and saves on.
async function takeOverRefusedCase(first, url, check) {
  await waitForTitle(first);
  const second = await first.newTab();
  await second.goto(url);
  await waitFor(second, 'the notice of the game open elsewhere', visible, 'elsewhere');
  await second.evaluate(() => document.getElementById('play-here').click());
  await failsToStart(/take the game over/)(second, check);
  check((await faultActs(second)) > 0, 'the request to take the game over was refused');
  await newGameSaved(first);
  const { stores, failedStores } = await stats(first);
  check(stores === 1 && failedStores === 0, `the first tab still stores its "W" (${stores})`);
  await second.close();
}

// Passes the start gate once the program is there (so the runtime unlocks the sound inside the
// gesture), with a click.
async function passGateOnceLoaded(tab) {
  await waitFor(
    tab,
    'the start gate and the program',
    () =>
      !document.getElementById('gate').hidden && window.Module && Module.murkUnlockAudio && 'ready',
  );
  await tab.evaluate(() => document.getElementById('gate').click());
}

// A page that cannot start says why in #failed.
const failsToStart = (words) => async (tab, check) => {
  const why = await waitFor(tab, 'the failure notice', () =>
    document.getElementById('failed').hidden
      ? null
      : document.getElementById('failed-reason').textContent,
  );
  check(words.test(why), `the page says it cannot start: "${why}"`);
};

// name: the case's folder on the test server; script: planted at the top of its page's <head>;
// missing: files that answer 404; expected: faults the browser reports that this case causes;
// shared: the case stores nothing, so it runs on one origin with the other shared cases.
export const failureCases = [
  {
    name: 'storage-blocked',
    what: 'storage blocked',
    script: storageBlocked,
    run: async (tab, check) => {
      await waitForTitle(tab);
      await waitFor(tab, 'the banner', visible, 'banner');
      check(
        /Saved games cannot be reached/.test(await tab.evaluate(textOf, 'banner')),
        'the banner says saved games cannot be reached',
      );
      await press(tab, 'Space');
      await newGame(tab);
      const { presents } = await stats(tab);
      // One of four steps is open whatever the level.
      await press(tab, 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp');
      check((await stats(tab)).presents > presents, 'a new game plays: a move draws');
      await press(tab, 'W');
      const { stores, failedStores } = await stats(tab);
      check(
        (await faultActs(tab)) > 0 && stores === 0 && failedStores === 1,
        `"W" counts a failed store (failed ${failedStores}, stored ${stores})`,
      );
    },
  },
  {
    name: 'store-fails',
    what: 'a store fails or aborts',
    script: storeFaults,
    run: async (tab, check) => {
      await waitForTitle(tab);
      await storesFailThenWork(tab, check);
    },
  },
  {
    name: 'store-stalls',
    what: 'a store that stalls',
    script: storeFaults,
    run: async (tab, check) => {
      await waitForTitle(tab);
      await newGameSaved(tab);
      check((await stats(tab)).stores === 1, 'the first "W" is stored');
      await storesStall(tab, check);
    },
  },
  {
    name: 'no-web-audio',
    what: 'no Web Audio',
    script: noWebAudio,
    run: async (tab, check) => {
      await waitForTitle(tab);
      check(!(await asks(tab)), 'leaving from the title asks nothing');
      await press(tab, 'Space');
      check(!(await asks(tab)), 'leaving from the menu asks nothing');
      await newGame(tab);
      await press(tab, 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp');
      check(await asks(tab), 'leaving a game with moves asks first');
      await press(tab, 'W');
      check(
        (await stats(tab)).stores === 1 && !(await asks(tab)),
        'after "W" is stored, leaving asks nothing',
      );
    },
  },
  {
    name: 'early-taps',
    what: 'taps before the game runs',
    script: earlyTaps,
    run: async (tab, check) => {
      // No key and no click of the test's: the taps on the pad pass the start gate.
      const state = await waitFor(
        tab,
        'the title after the taps',
        () =>
          (window.Module && Module.murkStats && Module.murkStats.presents > 0 && 'title') ||
          (!document.getElementById('failed').hidden &&
            document.getElementById('failed').textContent) ||
          (!document.getElementById('ended').hidden && 'ended'),
      );
      check(state === 'title', `a tap on the pad passes the start gate to the title (${state})`);
      const { lastKey } = await stats(tab);
      check(
        (await faultActs(tab)) > 0 && lastKey === 0,
        `the taps before the game's window opened pressed no key (${await faultActs(tab)} taps)`,
      );
      // Had a tap reached the game, its Esc would have skipped the title and quit at the menu.
      await press(tab, 'Space');
      await newGame(tab);
      check(!(await tab.evaluate(visible, 'ended')), 'Space then reaches the menu and a new game');
    },
  },
  {
    name: 'take-over-refused',
    what: 'taking the game over refused',
    script: takeOverRefused,
    run: (tab, check, url) => takeOverRefusedCase(tab, url, check),
  },
  {
    name: 'locks-refused',
    what: 'the one-tab lock refused',
    script: locksRefused,
    run: async (tab, check) => {
      await waitForTitle(tab);
      check((await faultActs(tab)) > 0, 'the page asked for the lock and was refused');
      await newGameSaved(tab);
      const { stores, failedStores } = await stats(tab);
      check(stores === 1 && failedStores === 0, `"W" is stored (stored ${stores})`);
      const notices = await tab.evaluate(() =>
        ['elsewhere', 'banner'].filter((id) => !document.getElementById(id).hidden),
      );
      check(!notices.length, 'no notice of another tab shows: ' + notices.join(', '));
    },
  },
  {
    name: 'second-tab',
    what: 'a second tab',
    run: async (tab, check, url) => {
      await waitForTitle(tab);
      await secondTab(tab, url, check);
    },
  },
  {
    name: 'no-webassembly',
    shared: true,
    what: 'no WebAssembly',
    script: 'delete window.WebAssembly;',
    run: failsToStart(/WebAssembly/),
  },
  {
    name: 'no-decompression',
    shared: true,
    what: 'no DecompressionStream',
    script: 'delete window.DecompressionStream;',
    run: failsToStart(/DecompressionStream/),
  },
  {
    name: 'songs-not-a-list',
    shared: true,
    what: 'songs.json not a list',
    replaced: { 'songs.json': '{"signIn": "http://portal.example/"}' },
    run: async (tab, check) => {
      await passGateOnceLoaded(tab);
      await failsToStart(/songs/)(tab, check);
    },
  },
  {
    name: 'sound-refused',
    shared: true,
    what: 'sound refused',
    script: soundRefused,
    run: async (tab, check) => {
      await passGateOnceLoaded(tab);
      await failsToStart(/sound could not be started.*Sound is not allowed here/)(tab, check);
    },
  },
  {
    name: 'pack-missing',
    shared: true,
    what: 'the pack answers 404',
    script: packFetches,
    missing: ['files.tar.gz'],
    expected: /files\.tar\.gz|404|Not Found/i,
    run: async (tab, check, url, site) => {
      await failsToStart(/files\.tar\.gz/)(tab, check);
      const fetched = await tab.evaluate(() => window.murkPackFetches);
      const asked = site.requests(url, 'files.tar.gz');
      check(
        fetched === 2 && asked === 2,
        `the runtime asked for the pack twice (${fetched} times; the server saw ${asked})`,
      );
    },
  },
];

// The test server's cases, for serve(folder, { cases }).
export const failureSite = Object.fromEntries(
  failureCases.map(({ name, script, missing, replaced }) => [name, { script, missing, replaced }]),
);

// Runs every case in the session, each on an origin of its own but the shared ones, which share
// one; check(ok, what) records each result, and round(what, steps, { expected }) runs a case's
// steps and counts the faults reported meanwhile.
// The cases play in a known dungeon, one where their steps reach no monster: in a dungeon of
// chance a first step now and then met one that killed the hero before the save was tried.
const knownDungeon = '?seed=1';

export async function runFailureCases(session, site, check, round) {
  const alone = failureCases.filter((row) => !row.shared);
  const shared = failureCases.filter((row) => row.shared);
  for (const rows of [...alone.map((row) => [row]), shared]) {
    const origin = await site.origin();
    for (const row of rows) {
      const url = new URL(row.name + '/' + knownDungeon, origin).href;
      const checkRow = (ok, result) => check(ok, `${row.what}: ${result}`);
      await round(
        `${row.what}: the case`,
        async () => {
          await visit(session, url);
          await row.run(session, checkRow, url, site);
        },
        { expected: row.expected },
      );
    }
  }
}
