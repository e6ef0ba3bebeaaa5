// Last of the runtime's files: the files fetched at once, and the program held back until they
// are in place.

// The game ends with exit(), which unwinds the program by throwing; once the game has waited for a
// key that throw lands in a promise of the browser. The end is shown by the page (Module.onExit),
// so the throw is no error.
window.addEventListener('unhandledrejection', (event) => {
  if (event.reason instanceof ExitStatus) event.preventDefault();
});

Module['murkStats'] = murk.stats;
murk.files.start();
Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  addRunDependency('murk-files');
  murk.files.ready.then(
    () => removeRunDependency('murk-files'),
    (error) => murk.page('failed', String(error && error.message ? error.message : error)),
  );
});
