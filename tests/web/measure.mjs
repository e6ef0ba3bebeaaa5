// Measures the browser version for bench/README.md with the browser test's machinery: in every
// engine, navigation to the title picture (first visit and reloads) and the browser's CPU while the
// menu waits for a key; in Chromium (its DevTools protocol gives the tab's CPU) also what the page
// downloads, the tab's CPU while the play screen waits for a key, key press to the new frame, and
// navigation to the title with the network off, from what the offline worker keeps.
// Usage: node measure.mjs SITE_FOLDER [ENGINE...] (Chromium alone by default)
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { engineNames, openEngine } from './engines.mjs';
import { newGame, press, stats, waitFor, waitForTitle } from './game.mjs';
import { serve } from './site.mjs';

const [site, ...chosen] = process.argv.slice(2);
const runs = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const round = (value, places = 1) => Number(value.toFixed(places));
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// CPU seconds used so far by the processes this one started, the browser's whole tree (driver,
// browser, its content and GPU processes), without the test server and WebKit's X server.
function browserCpuSeconds() {
  const processes = readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .map((pid) => {
      try {
        const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
        const comm = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        return {
          pid: Number(pid),
          comm,
          parent: Number(fields[1]),
          ticks: +fields[11] + +fields[12],
        };
      } catch {
        return null;
      }
    })
    .filter(Boolean);
  const ours = new Set([process.pid]);
  let ticks = 0;
  for (let grown = true; grown;) {
    grown = false;
    for (const child of processes) {
      if (ours.has(child.parent) && !ours.has(child.pid)) {
        ours.add(child.pid);
        grown = true;
        if (!['node', 'Xvfb'].includes(child.comm)) ticks += child.ticks;
      }
    }
  }
  return ticks / 100;
}

// In any engine: navigation to the title picture, the first visit and then reloads, and the
// browser's CPU over ten seconds while the menu waits for a key.
async function titleAndMenu(engine, url) {
  const session = await openEngine(engine);
  try {
    const times = [];
    for (let run = 0; run < runs; run++) {
      await (run === 0 ? session.goto(url) : session.reload());
      times.push((await waitForTitle(session)).firstPresent);
    }
    await press(session, 'Space');
    // The menu's song arrives and is decoded first: a cost of arriving, not of waiting.
    await pause(8000);
    const before = browserCpuSeconds();
    await pause(10000);
    const seconds = browserCpuSeconds() - before;
    return {
      firstVisitToTitleMs: round(times[0], 0),
      reloadToTitleMs: {
        median: round(median(times.slice(1)), 0),
        all: times.slice(1).map(Math.round),
      },
      menuIdleCpuPercentOfACore: round((100 * seconds) / 10, 1),
      faults: session.faults(),
    };
  } finally {
    await session.close();
  }
}

const { url, stop } = await serve(site);
const engines = chosen.length ? chosen : ['chromium'];
for (const engine of engines) {
  if (!engineNames.includes(engine)) throw new Error('unknown engine ' + engine);
  console.log(JSON.stringify({ engine, ...(await titleAndMenu(engine, url)) }));
}
if (!engines.includes('chromium')) {
  stop();
  process.exit(0);
}
const session = await openEngine('chromium');
const { context, page } = session.driver.playwright;
try {
  // Download: every response of a first visit up to the title picture; the songs, fetched one at
  // a time when first played, are listed but not counted.
  const sizes = new Map();
  page.on('request', (request) => {
    const path = new URL(request.url()).pathname;
    sizes.set(path, statSync(join(site, path.endsWith('/') ? path + 'index.html' : path)).size);
  });
  const titleTimes = [];
  const filesTimes = [];
  for (let run = 0; run < runs; run++) {
    await (run === 0 ? session.goto(url) : session.reload());
    const times = await waitForTitle(session);
    titleTimes.push(times.firstPresent);
    filesTimes.push(times.filesLoaded);
  }
  let pageBytes = 0;
  for (const [path, size] of sizes) {
    if (!path.endsWith('.ogg')) pageBytes += size;
  }

  // Idle: the play screen of a new game, waiting for a key, for ten seconds.
  await press(session, 'Space');
  await newGame(session);
  // The level's song arrives and is decoded first: a cost of arriving, not of waiting.
  await new Promise((resolve) => setTimeout(resolve, 8000));
  const devtools = await context.newCDPSession(page);
  await devtools.send('Performance.enable');
  const cpu = async () => {
    const { metrics } = await devtools.send('Performance.getMetrics');
    const value = (name) => metrics.find((metric) => metric.name === name).value;
    return { process: value('ProcessTime'), tasks: value('TaskDuration'), at: value('Timestamp') };
  };
  const before = await cpu();
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const after = await cpu();
  const seconds = after.at - before.at;

  // Latency: the character sheet and back, twenty frames that each change the whole screen.
  const latencies = [];
  for (let n = 0; n < 20; n++) {
    await press(session, n % 2 === 0 ? 'p' : 'Space');
    await waitFor(
      session,
      'the frame painted',
      () => Module.murkStats.lastFrame > Module.murkStats.lastPresent,
    );
    const now = await stats(session);
    latencies.push(now.lastFrame - now.lastKey);
  }

  // Offline: once the worker has kept the build, the server stopped, the network off and the
  // browser's own cache emptied, so the page starts from what the worker keeps alone.
  for (let tries = 0; tries < 60; tries++) {
    const kept = await session.evaluate(
      async () =>
        !!navigator.serviceWorker?.controller &&
        !!(await caches.match(`index.html?v=${Module.murkBuild}`)),
    );
    if (kept) break;
    await pause(500);
  }
  await stop();
  await devtools.send('Network.clearBrowserCache');
  await context.setOffline(true);
  const offlineTimes = [];
  for (let run = 0; run < runs; run++) {
    await session.reload();
    offlineTimes.push((await waitForTitle(session)).firstPresent);
  }

  console.log(
    JSON.stringify(
      {
        pageKilobytes: round(pageBytes / 1024, 0),
        files: Object.fromEntries(sizes),
        navigationToTitleMs: {
          median: round(median(titleTimes), 0),
          all: titleTimes.map((t) => round(t, 0)),
        },
        navigationToFilesInPlaceMs: { median: round(median(filesTimes), 0) },
        idleCpuPercentOfACore: {
          process: round((100 * (after.process - before.process)) / seconds, 2),
          mainThreadTasks: round((100 * (after.tasks - before.tasks)) / seconds, 2),
        },
        keyToFrameMs: { median: round(median(latencies)), max: round(Math.max(...latencies)) },
        offlineStartToTitleMs: {
          median: round(median(offlineTimes), 0),
          all: offlineTimes.map((t) => round(t, 0)),
        },
        faults: session.faults(),
      },
      null,
      2,
    ),
  );
} finally {
  await session.close();
  stop();
}
