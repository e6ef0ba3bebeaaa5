// Last of the runtime's files: what the game needs before its first line runs is fetched and read
// at once, in whatever order the browser finishes it, and put in the game's folder only once the
// runtime's memory exists.

// The recordings go to storage whenever the player may be leaving.
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') murk.saves.keepRecordings();
});
// A page the browser keeps for the back button gives up its storage and its lock while away.
window.addEventListener('pagehide', (event) => {
  if (event.persisted) {
    murk.saves.suspend();
    murk.tab.putAway();
  } else murk.saves.keepRecordings();
});
window.addEventListener('pageshow', (event) => {
  if (event.persisted) murk.saves.resume(murk.tab.takeBack());
});

Module['murkStats'] = murk.stats;
// The page's start gesture allows sound; the game itself starts once the page has had it
// (Module.murkGate, a promise), so the title's first sounds are heard.
Module['murkUnlockAudio'] = murk.audio.unlock;
murk.files.start();
murk.start = Promise.all([
  murk.files.pack,
  murk.files.songs,
  // A page that watches a recording keeps away from the player's saves and their tab lock.
  murk.replay.source
    ? murk.replay.source.bytes
    : murk.tab.claim().then(() => Promise.all([murk.saves.read(), murk.hall.read()])),
  Module['murkGate'],
]);
// Errors are reported by the run dependency below, not as unhandled rejections before it.
murk.start.catch(() => {});

// preRun runs once the program's memory exists, which the file system needs to hold files.
Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  addRunDependency('murk-files');
  // Today's dungeon is the page's date's, told the program as the desktop's tests tell it.
  if (Module['murkToday']) ENV['MURKHOLLOW_TODAY'] = Module['murkToday'];
  murk.start.then(
    (ready) => {
      murk.files.place(ready[0], ready[1]);
      if (murk.replay.source) murk.replay.place(ready[2]);
      else {
        murk.saves.place();
        murk.hall.place();
      }
      FS.chdir(murk.home);
      murk.stats.filesLoaded = performance.now();
      removeRunDependency('murk-files');
    },
    (error) => murk.page('failed', murk.reason(error)),
  );
});
