// The player's files (saves and recordings) kept in the browser's IndexedDB.

murk.saves = {
  signature: '',

  mount() {
    // The stored set is the player's files only: never the shipped folders.
    const listLocal = IDBFS.getLocalSet;
    IDBFS.getLocalSet = (mount, callback) =>
      listLocal(mount, (error, set) => {
        if (set) {
          for (const path of Object.keys(set.entries)) {
            if (murk.isShipped(path)) delete set.entries[path];
          }
        }
        callback(error, set);
      });
    FS.mount(IDBFS, {}, murk.home);
  },

  // The player's files as names, sizes and times: a change to any of them changes this. The
  // game's recording grows with every key; it alone does not make a store worth while, and goes
  // along with the next save.
  list() {
    return FS.readdir(murk.home)
      .filter((name) => name !== '.' && name !== '..' && !murk.shippedFolders.includes(name))
      .filter((name) => !name.endsWith('.mrkrec'))
      .sort()
      .map((name) => {
        const stat = FS.stat(murk.home + '/' + name);
        return name + ':' + stat.size + ':' + stat.mtime.getTime();
      })
      .join('|');
  },

  changed() {
    return murk.saves.list() !== murk.saves.signature;
  },

  // Stores the player's files in IndexedDB, or (populate) reads them back from it. Without
  // IndexedDB (a private window of some browsers) the game still runs; saves last for the visit.
  sync(populate = false) {
    if (!populate) murk.saves.signature = murk.saves.list();
    return new Promise((resolve) => {
      FS.syncfs(populate, (error) => {
        if (error) console.warn('Murkhollow could not reach the browser storage:', error);
        resolve();
      });
    });
  },
};
