// A browser test file's run: one browser of each engine, opened once or kept from the stage's file
// before; the file's rounds run in it, each on an origin of its own where it must start clean;
// every check is tallied, and the faults the pages report during a round are counted against that
// round.
import { engineNames, openEngine } from './engines.mjs';
import { visit } from './game.mjs';

// The browsers a stage (stage.mjs) keeps open between its files, by engine: each file takes its
// engine's browser from here and puts it back, and the stage closes them once all have run.
// Outside a stage, each file opens its own browsers and closes them.
const kept = new Map();
let keeping = false;

export function keepBrowsers() {
  keeping = true;
  return async () => {
    keeping = false;
    for (const browser of kept.values()) await browser.close().catch(() => {});
    kept.clear();
  };
}

// The engines named on the command line, or all three.
export const chosenEngines = (chosen) => (chosen.length ? chosen : engineNames);

// A stage keeps the browser for its next file, left on a blank page once the file's last page has
// what it asked for (a page whose server has stopped would report its own fetches failing); a
// browser that cannot leave the page is closed, and the next file opens a fresh one.
async function putAway(engine, browser, check) {
  if (keeping) {
    try {
      await visit(browser, 'about:blank');
      kept.set(engine, browser);
      return;
    } catch (error) {
      console.log(`${engine}:   the browser is not kept for the next file: ${error.message}`);
    }
  }
  await browser.close().catch((error) => check(false, 'the browser closed: ' + error.message));
}

// Runs body({ engine, session, check, round }) in a browser of each engine, the engines side by
// side (much of a round is spent waiting on a page, time the others use), counting the checks in
// checks (a tally), whose finish() the caller calls last. round(what, steps, { expected }) runs
// the steps; an error they throw is a failed check, and each fault reported meanwhile is one too,
// unless expected (a pattern) matches it. A round whose browser lost its page process runs once
// more, in a fresh browser, and said so.
export async function runInEngines(checks, engines, body) {
  await Promise.all(engines.map((engine) => runInEngine(checks.checker(engine), engine, body)));
}

async function runInEngine(tallied, engine, body) {
  const started = Date.now();
  let browser = kept.get(engine);
  kept.delete(engine);
  try {
    browser ??= await openEngine(engine);
  } catch (error) {
    tallied(false, 'the browser started: ' + error.message);
    return;
  }
  // The body keeps this one session throughout; it answers for whichever browser is open.
  const session = new Proxy({}, { get: (_, key) => browser[key] });
  // A round's checks are held until the round has ended: a round its browser died under is run
  // once more in a fresh browser, and only the second run counts.
  let held = null;
  const check = (ok, what) => (held ? held.push([ok, what]) : tallied(ok, what));
  // A kept browser's faults before this file were counted against the file that met them.
  let reported = browser.faults().length;
  const faultsSince = (expected) => {
    const faults = browser.faults().slice(reported);
    reported += faults.length;
    for (const fault of faults) if (!expected?.test(fault)) check(false, fault);
  };
  const freshBrowser = async () => {
    await browser.close().catch(() => {});
    browser = await openEngine(engine);
    reported = 0;
  };
  const runRound = async (what, steps, expected, lastTry) => {
    const began = Date.now();
    const crashes = browser.pageCrashes().length;
    held = [];
    let value = null;
    try {
      value = await steps();
    } catch (error) {
      // The browser's own word that a page process died (engines.mjs), not the driver's error.
      const died = browser.pageCrashes().slice(crashes);
      if (!lastTry && died.length) {
        console.log(`${engine}:   ${what}: the browser's page process died (${died.join('; ')});`);
        console.log(`${engine}:   ${what}: the round again`);
        held = null;
        await freshBrowser();
        return runRound(what, steps, expected, true);
      }
      check(false, `${what} ran to its end: ${error.message}`);
      const said = await session.evaluate(() => document.body.innerText).catch(() => '');
      console.log(
        `${engine}:   the page said: ${String(said).slice(0, 300).replace(/\n/g, ' / ')}`,
      );
    }
    faultsSince(expected);
    for (const [ok, made] of held) tallied(ok, made);
    held = null;
    console.log(`${engine}:   ${what}: ${((Date.now() - began) / 1000).toFixed(1)} s`);
    return value;
  };
  const round = (what, steps, { expected } = {}) => runRound(what, steps, expected, false);
  try {
    await body({ engine, session, check, round });
  } catch (error) {
    check(false, `the run ran to its end: ${error.message}`);
  } finally {
    await putAway(engine, browser, check);
    faultsSince();
  }
  console.log(`${engine}: took ${((Date.now() - started) / 1000).toFixed(1)} s`);
}
