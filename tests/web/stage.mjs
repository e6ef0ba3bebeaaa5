// Runs several browser test files in one process, each with its own command line, so that they
// share one browser of each engine (run.mjs) instead of starting three of their own: a browser's
// start and its first visit cost more of the processor than most rounds. A file named after
// --beside runs in a process and browsers of its own, beside the files that follow it, and its
// report is shown whole at the end.
// Usage: node stage.mjs FILE ARGUMENT... [-- FILE ARGUMENT...]... [--beside FILE ARGUMENT...]...
// Exits non-zero when any check of any file failed, or a file could not run to its end.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { keepBrowsers } from './run.mjs';
import { stage } from './tally.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const runs = [{ words: [] }];
for (const word of process.argv.slice(2)) {
  if (word === '--' || word === '--beside') runs.push({ words: [], beside: word === '--beside' });
  else runs.at(-1).words.push(word);
}

// A file beside the stage, in a process group of its own: a stage that ends early ends it and the
// browsers it started.
const besides = [];
process.on('exit', () => {
  for (const { child } of besides) {
    if (child.exitCode !== null || child.signalCode !== null) continue;
    try {
      process.kill(-child.pid, 'SIGTERM');
    } catch {
      // The group has already gone.
    }
  }
});
function startBeside([file, ...args]) {
  const child = spawn(process.execPath, [join(here, file), ...args], {
    detached: true,
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const report = [];
  child.stdout.on('data', (chunk) => report.push(chunk));
  child.stderr.on('data', (chunk) => report.push(chunk));
  const ended = new Promise((resolve) => child.on('close', (code) => resolve(code)));
  besides.push({ file, child, report, ended });
}

stage.running = true;
const closeBrowsers = keepBrowsers();
let broken = 0;
for (const { words, beside } of runs) {
  if (beside) {
    startBeside(words);
    continue;
  }
  const [file, ...args] = words;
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
for (const { file, report, ended } of besides) {
  const code = await ended;
  process.stdout.write(Buffer.concat(report));
  if (code !== 0) {
    console.log(`${file}: FAILED: it ended with ${code}`);
    broken++;
  }
}
process.exit(stage.failed || broken ? 1 : 0);
