// Repeats the saves' survival round in every engine, a fresh browser and profile each round, and
// prints per engine how many first visits reached the title, how many reloads kept the saved pair
// byte for byte, and the median time from navigation to the title picture.
// Usage: node soak.mjs SITE_FOLDER ROUNDS [ENGINE...] (all three engines by default)
import { engineNames } from './engines.mjs';
import { serve } from './site.mjs';
import { storageRoundInFreshBrowser } from './storage-round.mjs';

const [site, roundsText = '20', ...chosen] = process.argv.slice(2);
const rounds = Number(roundsText);
const engines = chosen.length ? chosen : engineNames;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? Math.round(sorted[Math.floor(sorted.length / 2)]) : '-';
};

const rows = [];
const { url, stop } = await serve(site);
try {
  for (const engine of engines) {
    const results = [];
    for (let round = 1; round <= rounds; round++) {
      const result = await storageRoundInFreshBrowser(engine, url);
      results.push(result);
      const verdict = result.keptPair && !result.problems.length ? 'ok' : 'FAILED';
      console.log(`${engine} round ${round}: ${verdict}`);
      for (const problem of result.problems) console.log(`  ${problem}`);
    }
    const count = (test) => `${results.filter(test).length}/${rounds}`;
    rows.push([
      engine,
      count((result) => result.reachedTitle),
      count((result) => result.keptPair),
      String(
        median(results.filter((result) => result.reachedTitle).map((result) => result.msToTitle)),
      ),
      count((result) => result.problems.length > 0),
    ]);
  }
} finally {
  stop();
}

const header = [
  'engine',
  'first visits reaching the title',
  'reloads keeping the pair',
  'median ms to title',
  'rounds with problems',
];
const widths = header.map((title, column) =>
  Math.max(title.length, ...rows.map((row) => row[column].length)),
);
for (const row of [header, ...rows]) {
  console.log(
    row
      .map((cell, column) => cell.padEnd(widths[column]))
      .join('  ')
      .trimEnd(),
  );
}
const failed = rows.some((row) => row[2] !== `${rounds}/${rounds}` || row[4] !== `0/${rounds}`);
process.exit(failed ? 1 : 0);
