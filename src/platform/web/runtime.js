// The browser half of the web backend, first of its files: the runtime's shared state and its
// link to the page. The build joins the runtime's files (runtime, files, saves, recordings,
// lifecycle, tab, replay, hall, canvas, input, sound, music, transfer, start) into the program's
// own scope, so they reach its file system and memory; the page (browser/) hands it the canvas and
// shows what it reports through Module.murkPage.

var murk = {
  // The game's working folder: the shipped pictures and sounds are unpacked into it at every
  // start, the player's files (saves, recordings) are read into it from the browser's storage.
  home: '/murkhollow',
  // The build's content id, from the page: every file the runtime fetches is asked for with it,
  // so a page never mixes the files of two builds from a cache.
  build: Module['murkBuild'] || '',
  // Read by the browser tests and measurements: when (on the page's clock) the title's files and
  // the rest were in place, frames drawn, when the first and the last were drawn and the last painted, when the
  // last key came, how often the game sat down to wait for a key, the saves stored or not and when
  // the last was, the sound effects started and the song the game last asked for.
  stats: {
    filesLoaded: 0,
    restLoaded: 0,
    presents: 0,
    firstPresent: 0,
    lastPresent: 0,
    lastFrame: 0,
    lastKey: 0,
    keyWaits: 0,
    waitingForKey: false,
    stores: 0,
    failedStores: 0,
    lastStore: 0,
    soundsStarted: 0,
    song: '',
  },

  page(what, ...args) {
    const page = Module['murkPage'];
    if (page && page[what]) page[what](...args);
  },

  // The game has ended: what it recorded goes to storage, and the page says so. The promise never
  // settles, so the program stays where it ended.
  end(status) {
    murk.recordings.keep();
    murk.hall.keep();
    const ended = Module['onExit'];
    if (ended) ended(status);
    return new Promise(() => {});
  },

  versioned: (url) => (murk.build ? url + '?v=' + murk.build : url),

  reason: (error) => String(error && error.message ? error.message : error),
};
