// The browser runners' checks: each printed as it is made, under its engine's name, and the
// closing line that says how many passed and failed.

// While stage.mjs runs several files in one process, a file's closing line adds its failures to
// the stage's, which ends the run once every file has had its turn.
export const stage = { running: false, failed: 0 };

export function tally(runner) {
  let passed = 0;
  let failed = 0;
  return {
    checker: (engine) => (ok, what) => {
      console.log(`${engine}: ${ok ? 'ok' : 'FAILED'}: ${what}`);
      if (ok) passed++;
      else failed++;
    },
    // Prints the closing line and ends the run, failing when any check failed; in a stage, the
    // stage ends it.
    finish() {
      console.log(`${runner}: ${passed} passed, ${failed} failed`);
      if (stage.running) stage.failed += failed;
      else process.exit(failed ? 1 : 0);
    },
  };
}
