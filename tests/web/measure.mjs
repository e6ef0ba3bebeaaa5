// Measures the browser version for bench/README.md with the browser test's machinery: what the
// page downloads, navigation to the title picture, the tab's CPU while the play screen waits for
// a key, and key press to the new frame. Usage: node measure.mjs SITE_FOLDER
import { load, openBrowser, press, serve, stats } from './browser.mjs';

const [site] = process.argv.slice(2);
const runs = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const round = (value, places = 1) => Number(value.toFixed(places));

const { url, server } = await serve(site);
const { browser, context, page, faults } = await openBrowser(url);
try {
  // Download: every response of a first visit up to the title picture (songs come later, one
  // at a time, and are counted apart).
  const sizes = new Map();
  page.on('response', async (response) => {
    const body = await response.body().catch(() => Buffer.alloc(0));
    sizes.set(new URL(response.url()).pathname, body.length);
  });
  const titleTimes = [];
  for (let run = 0; run < runs; run++) {
    await (run === 0 ? load(page, url) : page.reload().then(() => load(page, url)));
    titleTimes.push((await stats(page)).firstPresent);
  }
  let pageBytes = 0;
  let songBytes = 0;
  for (const [path, size] of sizes) {
    if (path.endsWith('.ogg')) songBytes += size;
    else pageBytes += size;
  }

  // Idle: the play screen of a new game, waiting for a key, for ten seconds.
  await page.keyboard.press('Space');
  await page.waitForFunction(() => Module.murkStats.waitingForKey, null, { timeout: 30000 });
  await press(page, 'n', 'Enter', 'T', 'a', 'm', 's', 'i', 'n', 'Enter');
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
        songKilobytesFetched: round(songBytes / 1024, 0),
        files: Object.fromEntries(sizes),
        navigationToTitleMs: { median: round(median(titleTimes), 0), all: titleTimes.map((t) => round(t, 0)) },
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
