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
  connection: null,

  open() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(murk.hall.database, murk.hall.version);
      request.onupgradeneeded = () => request.result.createObjectStore(murk.hall.store);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error || new Error('the storage refused to open'));
      request.onblocked = () =>
        reject(new Error('an older page of the game still holds the storage'));
    });
  },

  // Reads the stored table and recordings. A hall that cannot be read is not stored over for the
  // rest of the visit; the game plays on, and its saves are not concerned.
  async read() {
    try {
      const connection = await murk.saves.withinTimeLimit(murk.hall.open());
      murk.hall.stored = await murk.saves.withinTimeLimit(murk.hall.readAll(connection));
      murk.hall.connection = connection;
    } catch (error) {
      console.warn('Murkhollow cannot keep its past games here:', murk.reason(error));
    }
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

  // Stores what the ended game changed in one transaction of the hall's own, and tells the page
  // the new entry (the largest id: ids only grow) once the table has changed.
  keep() {
    if (murk.replay.source) return Promise.resolve();
    const now = murk.hall.inFolder();
    const table = now.get(murk.hall.table);
    if (murk.saves.sameBytes(table, murk.hall.stored.get(murk.hall.table))) {
      return Promise.resolve();
    }
    const entries = murk.hall.entries();
    const newest = entries.reduce((id, entry) => Math.max(id, entry.id), 0);
    const told = () => murk.page('hallEntry', newest, entries);
    if (murk.saves.unusable || !murk.hall.connection) return Promise.resolve(told());
    return new Promise((resolve) => {
      const transaction = murk.hall.connection.transaction(murk.hall.store, 'readwrite');
      const store = transaction.objectStore(murk.hall.store);
      now.forEach((bytes, name) => {
        if (!murk.saves.sameBytes(bytes, murk.hall.stored.get(name))) store.put(bytes, name);
      });
      murk.hall.stored.forEach((bytes, name) => {
        if (!now.has(name)) store.delete(name);
      });
      transaction.oncomplete = () => {
        murk.hall.stored = now;
        resolve(told());
      };
      transaction.onerror = transaction.onabort = () => {
        console.warn('Murkhollow could not store its past games.');
        resolve(told());
      };
    });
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
