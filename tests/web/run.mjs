// A browser test file's run: one browser of each engine, opened once; the file's rounds run in it,
// each on an origin of its own where it must start clean; every check is tallied, and the faults
// the pages report during a round are counted against that round.
import { engineNames, openEngine } from './engines.mjs';

// The engines named on the command line, or all three.
export const chosenEngines = (chosen) => (chosen.length ? chosen : engineNames);

// Runs body({ engine, session, check, round }) in a browser of each engine, the engines side by
// side (much of a round is spent waiting on a page, time the others use), counting the checks in
// checks (a tally), whose finish() the caller calls last. round(what, steps, { expected }) runs
// the steps; an error they throw is a failed check, and each fault reported meanwhile is one too,
// unless expected (a pattern) matches it.
export async function runInEngines(checks, engines, body) {
  await Promise.all(engines.map((engine) => runInEngine(checks.checker(engine), engine, body)));
}

async function runInEngine(check, engine, body) {
  const started = Date.now();
  let session;
  try {
    session = await openEngine(engine);
  } catch (error) {
    check(false, 'the browser started: ' + error.message);
    return;
  }
  let reported = 0;
  const faultsSince = (expected) => {
    const faults = session.faults().slice(reported);
    reported += faults.length;
    for (const fault of faults) if (!expected?.test(fault)) check(false, fault);
  };
  const round = async (what, steps, { expected } = {}) => {
    const began = Date.now();
    try {
      return await steps();
    } catch (error) {
      check(false, `${what} ran to its end: ${error.message}`);
      const said = await session.evaluate(() => document.body.innerText).catch(() => '');
      console.log(
        `${engine}:   the page said: ${String(said).slice(0, 300).replace(/\n/g, ' / ')}`,
      );
      return null;
    } finally {
      faultsSince(expected);
      console.log(`${engine}:   ${what}: ${((Date.now() - began) / 1000).toFixed(1)} s`);
    }
  };
  try {
    await body({ engine, session, check, round });
  } catch (error) {
    check(false, `the run ran to its end: ${error.message}`);
  } finally {
    await session.close().catch((error) => check(false, 'the browser closed: ' + error.message));
    faultsSince();
  }
  console.log(`${engine}: took ${((Date.now() - started) / 1000).toFixed(1)} s`);
}
