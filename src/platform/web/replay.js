// A page that watches a recorded game instead of playing one: the page hands the recording over
// (Module.murkReplay: its name and a promise of its bytes), the program starts as `--replay` on a
// copy in memory, and the replay's pace, end or refusal is reported to the page and the tests.
// Such a page never reads, claims or stores the player's saves: a recorded save lands in the
// replay's own folder and ends with it.

murk.replay = {
  source: Module['murkReplay'] || null,
  path: '/replay/recording.mrkrec',

  // Writes the recording where the program's arguments name it; the runtime's memory exists by
  // now.
  place(bytes) {
    FS.mkdirTree('/replay');
    FS.writeFile(murk.replay.path, bytes);
  },

  // what: 'pace', 'keys ran out', 'ended' or 'refused'; the details add to what the tests read in
  // Module.murkStats.replay.
  report(what, details) {
    const state = Object.assign(murk.stats.replay, details, { state: what });
    murk.page('replay', Object.assign({}, state));
  },
};

if (murk.replay.source) {
  Module['arguments'] = ['--replay', murk.replay.path];
  murk.stats.replay = { state: 'loading' };
}
