// Today's dungeon: the page's seed for a date is the known one the desktop's test holds too, and in
// Chromium, Firefox ESR and WebKitGTK ?today with a fixed date starts the program with --today on
// that date, which reports the same date and seed as the page.
// Usage: node todays-dungeon.mjs SITE_FOLDER [ENGINE...] (all three by default)
import { visit, waitForTitle } from './game.mjs';
import { chosenEngines, runInEngines } from './run.mjs';
import { serve } from './site.mjs';
import { shortSongSite } from './short-songs.mjs';
import { tally } from './tally.mjs';
import { todaysSeed, utcDate } from '../../browser/todays-dungeon.js';

const [site, ...chosen] = process.argv.slice(2);
// Worked out apart from the page's code (Python's integers), for dates across the years the game
// will be played in; 2026-12-17 is the desktop's test's date as well.
const knownSeeds = [
  ['2026-12-17', '10209243938192948520'],
  ['2000-01-01', '10032348027077258063'],
  ['2099-12-31', '8624930440671115690'],
];
const date = knownSeeds[0][0];
const line = `Today's dungeon: ${knownSeeds[0][0]}, seed ${knownSeeds[0][1]}`;

const checks = tally('todays-dungeon');
const check = checks.checker('node');
for (const [day, seed] of knownSeeds) {
  check(todaysSeed(day) === seed, `the seed of ${day} is ${seed} (${todaysSeed(day)})`);
}
// Just before and after midnight UTC, whatever the machine's own zone.
check(
  utcDate(new Date('2026-12-17T23:59:59Z')) === '2026-12-17' &&
    utcDate(new Date('2026-12-18T00:00:00Z')) === '2026-12-18',
  "today's date is the UTC date",
);

const pageSite = await serve(shortSongSite(site));
try {
  await runInEngines(checks, chosenEngines(chosen), ({ session, check, round }) =>
    round("today's dungeon", async () => {
      await visit(session, pageSite.url + '?today&date=' + date);
      await waitForTitle(session);
      const seen = await session.evaluate(() => ({
        said: document.getElementById('today')?.textContent,
        arguments: Module.arguments,
        printed: Module.murkPrinted,
      }));
      check(
        seen.said === line + '.' && JSON.stringify(seen.arguments) === '["--today"]',
        `?today starts the program with --today and says "${seen.said}"`,
      );
      check(
        seen.printed.includes(line),
        `the program reports the page's date and seed (printed ${JSON.stringify(seen.printed)})`,
      );
    }),
  );
} finally {
  await pageSite.stop();
}
checks.finish();
