// Measures the browser version for bench/README.md with the browser test's machinery: what the
// page downloads, navigation to the title picture, the tab's CPU while the play screen waits for
// a key, and key press to the new frame. Usage: node measure.mjs SITE_FOLDER
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { load, openBrowser, press, serve, stats } from './browser.mjs';

const [site] = process.argv.slice(2);
const runs = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const round = (value, places = 1) => Number(value.toFixed(places));

const { url, server } = await serve(site);
const { browser, context, page, faults } = await openBrowser(url);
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
    await (run === 0 ? load(page, url) : page.reload().then(() => load(page, url)));
    const times = await stats(page);
    titleTimes.push(times.firstPresent);
    filesTimes.push(times.filesLoaded);
  }
  let pageBytes = 0;
  for (const [path, size] of sizes) {
    if (!path.endsWith('.ogg')) pageBytes += size;
  }

  // Idle: the play screen of a new game, waiting for a key, for ten seconds.
  await page.keyboard.press('Space');
  await page.waitForFunction(() => Module.murkStats.waitingForKey, null, { timeout: 30000 });
  await press(page, 'n', 'Enter', 'T', 'a', 'm', 's', 'i', 'n', 'Enter');
  // The level's song arrives and is decoded first: a cost of arriving, not of waiting.
  await new Promise((resolve) => setTimeout(resolve, 8000));
  const session = await context.newCDPSession(page);
  await session.send('Performance.enable');
  const cpu = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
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
    await press(page, n % 2 === 0 ? 'p' : 'Space');
    await page.waitForFunction(() => Module.murkStats.lastFrame > Module.murkStats.lastPresent);
    const now = await stats(page);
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
        faults,
      },
      null,
      2,
    ),
  );
} finally {
  await browser.close();
  server.kill();
}
