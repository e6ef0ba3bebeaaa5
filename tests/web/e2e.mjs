// The browser test: in Chromium, Firefox ESR and WebKitGTK, one browser each, the play-through as
// the fresh profile's first visit, then rounds of the saves' survival, the storage failure cases,
// the content id through a rebuild and the title before the rest of the files, each on an origin
// of its own. Fails on any failed check, error reported from the page, request leaving the host or
// browser calling home.
// Usage: node e2e.mjs SITE_FOLDER GFX_FOLDER [ENGINE...] (all three engines by default)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { checkContentId } from './content-id.mjs';
import { checkFaultReports, plantedFault } from './planted-faults.mjs';
import { chosenEngines, runInEngines } from './run.mjs';
import { playScenario } from './scenario.mjs';
import { serve } from './site.mjs';
import { shortSongSite } from './short-songs.mjs';
import { tally } from './tally.mjs';
import { failureSite, runFailureCases } from './storage-failures.mjs';
import { storageRound } from './storage-round.mjs';
import { checkTitleFirst } from './title-first.mjs';

const [site, gfx, ...chosen] = process.argv.slice(2);
const storageRounds = 3;
const shots = join(site, '..');
const titlePicture = readFileSync(join(gfx, 'title.bmp')).toString('base64');

// Only the title before the rest is about the music: the other rounds play songs of a few
// seconds.
const pageSite = await serve(shortSongSite(site));
const faultSite = await serve(shortSongSite(site), { cases: failureSite });
const checks = tally('browser');
try {
  await runInEngines(checks, chosenEngines(chosen), async ({ session, check, round }) => {
    const url = pageSite.url;
    await round(
      'the play-through',
      async () => {
        await checkFaultReports(session, url, check);
        await playScenario(session, { url, titlePicture, shots, check });
      },
      { expected: plantedFault },
    );
    for (let n = 1; n <= storageRounds; n++) {
      await round(`storage round ${n}`, async () => {
        const { keptPair, problems } = await storageRound(session, await pageSite.origin());
        check(keptPair && !problems.length, `storage round ${n}: the saved pair survives a reload`);
        for (const problem of problems) console.log(`${session.name}:   ${problem}`);
      });
    }
    await runFailureCases(session, faultSite, check, round);
    await round('the content id check', () => checkContentId(session, shortSongSite(site), check));
    await round('the title before the rest', () =>
      checkTitleFirst(session, site, join(gfx, '..', 'sounds'), check),
    );
  });
} finally {
  await Promise.all([pageSite.stop(), faultSite.stop()]);
}
checks.finish();
