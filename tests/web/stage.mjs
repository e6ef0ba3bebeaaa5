// Runs several browser test files in one process, each with its own command line, so that they
// share one browser of each engine (run.mjs) instead of starting three of their own: a browser's
// start and its first visit cost more of the processor than most rounds.
// Usage: node stage.mjs FILE ARGUMENT... [-- FILE ARGUMENT...]...
// Exits non-zero when any check of any file failed, or a file could not run to its end.
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { keepBrowsers } from './run.mjs';
import { stage } from './tally.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const runs = [[]];
for (const word of process.argv.slice(2)) {
  if (word === '--') runs.push([]);
  else runs.at(-1).push(word);
}
stage.running = true;
const closeBrowsers = keepBrowsers();
let broken = 0;
for (const [file, ...args] of runs) {
  // Each file reads its arguments from the command line, as it does when run alone.
  process.argv = [process.argv[0], join(here, file), ...args];
  const began = Date.now();
  try {
    await import(pathToFileURL(join(here, file)).href);
  } catch (error) {
    console.log(`${file}: FAILED: the file ran to its end: ${error.stack || error.message}`);
    broken++;
  }
  console.log(`${file}: ${((Date.now() - began) / 1000).toFixed(1)} s`);
}
await closeBrowsers();
process.exit(stage.failed || broken ? 1 : 0);
