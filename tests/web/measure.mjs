// Measures the browser version for bench/README.md with the browser test's machinery, in Chromium
// (its DevTools protocol gives the tab's CPU): what the page downloads, navigation to the title
// picture, the tab's CPU while the play screen waits for a key, and key press to the new frame.
// Usage: node measure.mjs SITE_FOLDER
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { openEngine } from './engines.mjs';
import { newGame, press, stats, waitFor, waitForTitle } from './game.mjs';
import { serve } from './site.mjs';

const [site] = process.argv.slice(2);
const runs = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const round = (value, places = 1) => Number(value.toFixed(places));

const { url, stop } = await serve(site);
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
