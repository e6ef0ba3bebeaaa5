// The hall of fame kept in the browser: the program's table of past games (hall-of-fame.txt) and
// the recording kept beside each entry (hall-of-fame/ID.mrkrec), in a database of their own, never
// in the saved pair's transaction. They are put into the game's folder at each start, where the
// program reads and rewrites them as on the desktop, and stored again once a game has ended.

murk.hall = {
  database: '/murkhollow-hall',
  version: 1,
  store: 'FILES',
  table: 'hall-of-fame.txt',
  folder: 'hall-of-fame',
  recordingName: /^\d+\.mrkrec$/,
  // The files as storage holds them, by their path in the game's folder.
  stored: new Map(),
  // Whether the stored hall was read this visit: one that could not be is never stored over.
  reached: false,
  connection: null,
  // The connection being opened again, after the page gave it up for the back button.
  connecting: null,
  // The store under way, which a page put away for the back button gives up.
  writing: null,

  open: () =>
    murk.saves.openDatabase(murk.hall.database, murk.hall.version, (request) =>
      request.result.createObjectStore(murk.hall.store),
    ),

  // Reads the stored table and recordings. A hall that cannot be read is not stored over for the
  // rest of the visit; the game plays on, and its saves are not concerned.
  async read() {
    try {
      const connection = await murk.saves.withinTimeLimit(murk.hall.open());
      murk.hall.stored = await murk.saves.withinTimeLimit(murk.hall.readAll(connection));
      murk.hall.connection = connection;
      murk.hall.reached = true;
    } catch (error) {
      console.warn('Murkhollow cannot keep its past games here:', murk.reason(error));
    }
  },

  // The connection, opened again when the page gave it up while it was away; null when the hall
  // could not be read.
  async connect() {
    if (murk.hall.connection || !murk.hall.reached) return murk.hall.connection;
    if (!murk.hall.connecting) {
      murk.hall.connecting = murk.saves.withinTimeLimit(murk.hall.open()).finally(() => {
        murk.hall.connecting = null;
      });
    }
    murk.hall.connection = await murk.hall.connecting;
    return murk.hall.connection;
  },

  // A page kept for the back button holds no connection while it is away (lifecycle.js says why):
  // its store under way is given up, to be made again once the page is shown.
  suspend() {
    if (murk.hall.writing) {
      try {
        murk.hall.writing.abort();
      } catch {
        // Already finished: nothing is left to give up.
      }
    }
    if (murk.hall.connection) murk.hall.connection.close();
    murk.hall.connection = null;
  },

  readAll(connection) {
    return new Promise((resolve, reject) => {
      const files = new Map();
      const request = connection
        .transaction(murk.hall.store, 'readonly')
        .objectStore(murk.hall.store)
        .openCursor();
      request.onsuccess = () => {
        const cursor = request.result;
        if (!cursor) return resolve(files);
        if (cursor.value instanceof Uint8Array) files.set(String(cursor.key), cursor.value);
        cursor.continue();
      };
      request.onerror = () => reject(request.error);
    });
  },

  // Puts what was read into the game's folder; the runtime's memory exists by now.
  place() {
    FS.mkdirTree(murk.saves.path(murk.hall.folder));
    murk.hall.stored.forEach((bytes, name) => FS.writeFile(murk.saves.path(name), bytes));
  },

  // The table and the kept recordings the game's folder holds now, by path.
  inFolder() {
    const files = murk.saves.readFiles([murk.hall.table]);
    const folder = murk.saves.path(murk.hall.folder);
    if (FS.analyzePath(folder).exists) {
      for (const name of FS.readdir(folder).filter((name) => murk.hall.recordingName.test(name))) {
        files.set(murk.hall.folder + '/' + name, FS.readFile(folder + '/' + name));
      }
    }
    return files;
  },

  // Once a game has ended: stores what it changed, then tells the page the new entry (the largest
  // id: ids only grow) once the table has changed.
  keep() {
    if (murk.replay.source) return Promise.resolve();
    const table = murk.saves.readFiles([murk.hall.table]).get(murk.hall.table);
    if (murk.saves.sameBytes(table, murk.hall.stored.get(murk.hall.table))) {
      return Promise.resolve();
    }
    const entries = murk.hall.entries();
    const newest = entries.reduce((id, entry) => Math.max(id, entry.id), 0);
    return murk.hall.storeChanges().then(() => murk.page('hallEntry', newest, entries));
  },

  // Stores the files of the hall that differ from what storage holds in one transaction of the
  // hall's own; resolves whether storage now holds them.
  async storeChanges() {
    await murk.saves.resuming;
    const now = murk.hall.inFolder();
    const changed = new Map();
    now.forEach((bytes, name) => {
      if (!murk.saves.sameBytes(bytes, murk.hall.stored.get(name))) changed.set(name, bytes);
    });
    const gone = [...murk.hall.stored.keys()].filter((name) => !now.has(name));
    if (!changed.size && !gone.length) return true;
    try {
      const connection = !murk.saves.unusable && (await murk.hall.connect());
      if (!connection) return false;
      return await new Promise((resolve) => {
        const transaction = connection.transaction(murk.hall.store, 'readwrite');
        const store = transaction.objectStore(murk.hall.store);
        changed.forEach((bytes, name) => store.put(bytes, name));
        gone.forEach((name) => store.delete(name));
        murk.hall.writing = transaction;
        transaction.oncomplete = () => {
          murk.hall.writing = null;
          murk.hall.stored = now;
          resolve(true);
        };
        transaction.onerror = transaction.onabort = () => {
          murk.hall.writing = null;
          console.warn('Murkhollow could not store its past games.');
          resolve(false);
        };
      });
    } catch (error) {
      console.warn('Murkhollow could not store its past games:', murk.reason(error));
      return false;
    }
  },

  // The table's entries in their ranked order, each with its place (1 first), as the program
  // wrote them: 14 fields a line, after the first line.
  entries() {
    const table = murk.saves.readFiles([murk.hall.table]).get(murk.hall.table);
    if (!table) return [];
    const lines = new TextDecoder().decode(table).split('\n');
    if (lines[0] !== 'Murkhollow hall of fame 1') return [];
    const numbers = ['id', 'depth', 'deepest', 'experience', 'turns', 'treasures'];
    const names = ['id', 'name', 'when', 'seed', 'ending', 'depth', 'killer', 'deepest'];
    names.push('experience', 'turns', 'treasures', 'today', 'loaded', 'recording');
    return lines
      .slice(1)
      .map((line) => line.split('\t'))
      .filter((fields) => fields.length === names.length)
      .map((fields, place) => {
        const entry = Object.fromEntries(names.map((name, n) => [name, fields[n]]));
        for (const name of numbers) entry[name] = Number(entry[name]);
        return Object.assign(entry, {
          place: place + 1,
          today: entry.today === '1',
          loaded: entry.loaded === '1',
        });
      });
  },

  // The kept recording of an entry, or null.
  recording(entry) {
    if (!/^hall-of-fame\/\d+\.mrkrec$/.test(entry.recording)) return null;
    return murk.saves.readFiles([entry.recording]).get(entry.recording) || null;
  },
};

Module['murkHall'] = {
  ready: () => murk.stats.filesLoaded > 0 && !murk.replay.source,
  entries: () => murk.hall.entries(),
  recording: (entry) => murk.hall.recording(entry),
};
