// The browser test: in Chromium, Firefox ESR and WebKitGTK, each in a fresh browser, the same
// play-through, rounds of the saves' survival, the storage failure cases, the content id through a
// rebuild and the title before the rest of the files, each round and case in a fresh profile. Fails on any failed check, error
// reported from the page, request leaving the host or browser calling home.
// Usage: node e2e.mjs SITE_FOLDER GFX_FOLDER [ENGINE...] (all three engines by default)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { engineNames, openEngine } from './engines.mjs';
import { checkContentId } from './content-id.mjs';
import { checkFaultReports, isPlanted } from './planted-faults.mjs';
import { playScenario } from './scenario.mjs';
import { serve } from './site.mjs';
import { failureSite, runFailureCases } from './storage-failures.mjs';
import { storageRound } from './storage-round.mjs';
import { tally } from './tally.mjs';
import { checkTitleFirst } from './title-first.mjs';

const [site, gfx, ...chosen] = process.argv.slice(2);
const engines = chosen.length ? chosen : engineNames;
const storageRounds = 3;
const shots = join(site, '..');
const titlePicture = readFileSync(join(gfx, 'title.bmp')).toString('base64');

const { checker, finish } = tally('browser');

async function playIn(engine, url) {
  const check = checker(engine);
  let session;
  try {
    session = await openEngine(engine);
    await checkFaultReports(session, url, check);
    await playScenario(session, { url, titlePicture, shots, check });
  } catch (error) {
    check(false, 'the play-through ran to its end: ' + error.message);
    await session?.screenshot(join(shots, `web-test-${engine}-failure.png`)).catch(() => {});
  } finally {
    await session?.close().catch((error) => check(false, 'the browser closed: ' + error.message));
  }
  for (const fault of session?.faults().filter((fault) => !isPlanted(fault)) || []) {
    check(false, fault);
  }
}

async function storageRoundsIn(engine, url) {
  const check = checker(engine);
  for (let round = 1; round <= storageRounds; round++) {
    const { keptPair, problems } = await storageRound(engine, url);
    check(keptPair && !problems.length, `storage round ${round}: the saved pair survives a reload`);
    for (const problem of problems) console.log(`${engine}:   ${problem}`);
  }
}

const { url, stop } = await serve(site);
const faultSite = await serve(site, { cases: failureSite });
try {
  for (const engine of engines) {
    const started = Date.now();
    await playIn(engine, url);
    await storageRoundsIn(engine, url);
    await runFailureCases(engine, faultSite, checker(engine));
    await checkContentId(engine, site, checker(engine));
    await checkTitleFirst(engine, site, join(gfx, '..', 'sounds'), checker(engine));
    console.log(`${engine}: took ${((Date.now() - started) / 1000).toFixed(1)} s`);
  }
} finally {
  stop();
  faultSite.stop();
}
finish();
