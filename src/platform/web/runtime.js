// The browser half of the web backend, first of its files: the runtime's shared state and its
// link to the page. The build joins the runtime's files (runtime, files, saves, canvas, input,
// sound, music, start) into the program's own scope, so they reach its file system and memory;
// the page (browser/) hands it the canvas and shows what it reports through Module.murkPage.

var murk = {
  // The game's working folder. The player's saves in it live in IndexedDB; the folders shipped
  // with the page are unpacked into it at every start and never stored.
  home: '/murkhollow',
  shippedFolders: ['gfx', 'sounds'],
  // Read by the browser tests and measurements: when (on the page's clock) the files were in
  // place, frames drawn, when the first and the last were drawn and the last painted, when the
  // last key came, and how often the game sat down to wait for a key.
  stats: {
    filesLoaded: 0,
    presents: 0,
    firstPresent: 0,
    lastPresent: 0,
    lastFrame: 0,
    lastKey: 0,
    keyWaits: 0,
    waitingForKey: false,
  },

  page(what, ...args) {
    const page = Module['murkPage'];
    if (page && page[what]) page[what](...args);
  },

  isShipped(path) {
    const inside = path.slice(murk.home.length + 1);
    return murk.shippedFolders.some(
      (folder) => inside === folder || inside.startsWith(folder + '/'),
    );
  },
};
