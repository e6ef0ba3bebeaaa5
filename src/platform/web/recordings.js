// The game's recordings kept in the browser's storage beside the saved pair, as far as they have
// grown: stored after a save and whenever the page is hidden or left, never waited for, and never
// at the cost of a save. Each is over a megabyte once a saved game was in the folder at its start
// (its header holds the pair), so none is read or stored without need: the previous game's, which
// the game never touches during a visit, once per visit, and this game's only when it has grown.

murk.recordings = {
  names: ['last-game.mrkrec', 'previous-game.mrkrec'],
  unchanging: 'previous-game.mrkrec',
  // Each recording's size as last stored (or being stored) in this visit, by name.
  storedSizes: new Map(),

  path: (name) => murk.saves.path(name),

  // The size of the named recording in the game's folder, or -1 when there is none.
  size(name) {
    const path = murk.recordings.path(name);
    return FS.analyzePath(path).exists ? FS.stat(path).size : -1;
  },

  // The recordings the game's folder holds now, by name, without reading them.
  list: () => murk.recordings.names.filter((name) => murk.recordings.size(name) >= 0),

  // Whether the named recording differs from what this visit last stored of it.
  unstored(name) {
    const size = murk.recordings.size(name);
    if (size < 0 || !murk.recordings.storedSizes.has(name)) return size >= 0;
    if (name === murk.recordings.unchanging) return false;
    return size !== murk.recordings.storedSizes.get(name);
  },

  keep() {
    if (murk.saves.unusable || !murk.saves.connection) return;
    const records = new Map();
    for (const name of murk.recordings.names.filter(murk.recordings.unstored)) {
      records.set(name, FS.readFile(murk.recordings.path(name)));
    }
    if (!records.size) return;
    records.forEach((bytes, name) => murk.recordings.storedSizes.set(name, bytes.length));
    murk.saves.write(records).then((stored) => {
      // Not stored: tried again the next time.
      if (!stored) records.forEach((bytes, name) => murk.recordings.storedSizes.delete(name));
    });
  },
};
