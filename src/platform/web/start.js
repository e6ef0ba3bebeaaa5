// Last of the runtime's files: what the game needs before its first line runs is fetched and read
// at once, in whatever order the browser finishes it, and put in the game's folder only once the
// runtime's memory exists.

Module['murkStats'] = murk.stats;
// Whether a save is still being stored: leaving now would lose it.
Module['murkStoringPair'] = () => murk.saves.storingPair > 0;
// The page's start gesture allows sound; the game itself starts once the page has had it
// (Module.murkGate, a promise), so the title's first sounds are heard. The sound is unlocked here
// too, where a browser whose sound refuses to start stops the start with the reason.
Module['murkUnlockAudio'] = murk.audio.unlock;
murk.files.compileEarly();
murk.files.start();
murk.start = Promise.all([
  murk.files.pack,
  murk.files.songs,
  // A page that watches a recording keeps away from the player's saves and their tab lock.
  murk.replay.source
    ? murk.replay.source.bytes
    : murk.tab.claim().then(() => Promise.all([murk.saves.read(), murk.hall.read()])),
  Promise.resolve(Module['murkGate']).then(() => murk.audio.unlock()),
  murk.replay.source && murk.files.rest,
]);
// Errors are reported by the run dependency below, not as unhandled rejections before it.
murk.start.catch(() => {});

// preRun runs once the program's memory exists, which the file system needs to hold files.
Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  addRunDependency('murk-files');
  // Today's dungeon is the page's date's, told the program as the desktop's tests tell it.
  if (Module['murkToday']) ENV['MURKHOLLOW_TODAY'] = Module['murkToday'];
  murk.start
    .then((ready) => {
      murk.files.place(ready[0], ready[1]);
      if (ready[4]) murk.files.placeWhole(ready[4]);
      if (murk.replay.source) murk.replay.place(ready[2]);
      else {
        murk.saves.place();
        murk.hall.place();
      }
      FS.chdir(murk.home);
      murk.stats.filesLoaded = performance.now();
      removeRunDependency('murk-files');
    })
    // A failure while the files are put in place (a list of songs that is no list, a file that
    // cannot be written) ends the start as a failed download does, not in a page loading for good.
    .catch((error) => murk.page('failed', murk.reason(error)));
});
