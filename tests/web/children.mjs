// The processes a test starts beside it (page servers, X servers, session buses, drivers): each
// is ended as the test's own process exits, however it ends (its last line, an exception,
// process.exit, Ctrl+C or a kill), so that none outlives the test.
const running = new Set();
process.on('exit', () => running.forEach((child) => child.kill()));
for (const signal of ['SIGINT', 'SIGTERM']) process.once(signal, () => process.exit(130));

// Has child ended with the test's process, unless it has exited before; returns child.
export function endedWithTest(child) {
  running.add(child);
  child.once('exit', () => running.delete(child));
  return child;
}
