// The browser runners' checks: each printed as it is made, under its engine's name, and the
// closing line that says how many passed and failed.
export function tally(runner) {
  let passed = 0;
  let failed = 0;
  return {
    checker: (engine) => (ok, what) => {
      console.log(`${engine}: ${ok ? 'ok' : 'FAILED'}: ${what}`);
      if (ok) passed++;
      else failed++;
    },
    // Prints the closing line and ends the run, failing when any check failed.
    finish() {
      console.log(`${runner}: ${passed} passed, ${failed} failed`);
      process.exit(failed ? 1 : 0);
    },
  };
}
