// The player's files kept in the browser's IndexedDB: read once before the game starts, the saved
// pair stored whole in one transaction when the game saves, the recordings stored beside it.
// Storage keeps the layout of the earlier pages (one record per file, keyed by its path), so a
// game saved by them loads.

murk.saves = {
  database: '/murkhollow',
  version: 21,
  store: 'FILE_DATA',
  // The files the game keeps between visits; everything else in its folder is made at each start.
  pair: ['mrklvl.dat', 'mrkply.dat'],
  recordings: ['last-game.mrkrec', 'previous-game.mrkrec'],
  // How long a store may take before the save counts as failed: a browser that neither completes
  // nor fails a transaction must not hang the game.
  timeLimitMs: 15000,

  connection: null,
  // The transactions not yet settled, which a page frozen for the back button must give up.
  writing: new Set(),
  // Whether the connection was given up while the page was frozen, to be taken up again if shown.
  suspended: false,
  // Settles once a page shown again has taken storage up again.
  resuming: Promise.resolve(),
  // Why storage cannot be used for the rest of the visit ('' while it can): it could not be read,
  // or another tab has taken the game over. Nothing is ever stored while this is set.
  unusable: '',
  // Each kept file's bytes as storage holds them, so a failed store can put the folder back.
  stored: new Map(),
  persisted: false,

  path: (name) => murk.home + '/' + name,

  // Whether two files' bytes (or their absence) are the same.
  sameBytes: (a, b) =>
    a === b || (!!a && !!b && a.length === b.length && a.every((byte, at) => byte === b[at])),

  // Opens the database, making its store as the earlier pages did when it is new.
  open() {
    return new Promise((resolve, reject) => {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        throw new Error('this browser offers the page no storage (IndexedDB)');
      }
      const request = indexedDB.open(murk.saves.database, murk.saves.version);
      request.onupgradeneeded = () => {
        const store = request.result.objectStoreNames.contains(murk.saves.store)
          ? request.transaction.objectStore(murk.saves.store)
          : request.result.createObjectStore(murk.saves.store);
        if (!store.indexNames.contains('timestamp')) {
          store.createIndex('timestamp', 'timestamp', { unique: false });
        }
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error || new Error('the storage refused to open'));
      request.onblocked = () =>
        reject(new Error('an older page of the game still holds the storage'));
    });
  },

  // Reads every kept file into memory. Any failure leaves storage unusable for the visit, so a
  // folder that lacks what could not be read is never stored over it.
  async read() {
    try {
      murk.saves.connection = await murk.saves.withinTimeLimit(murk.saves.open());
      murk.saves.stored = await murk.saves.withinTimeLimit(
        murk.saves.readStored([...murk.saves.pair, ...murk.saves.recordings]),
      );
    } catch (error) {
      murk.saves.giveUp(
        'Saved games cannot be reached in this browser window, so this game cannot be saved or ' +
          'loaded here (' +
          murk.reason(error) +
          ').',
      );
    }
  },

  // The named files storage holds, as a Map of name to bytes.
  async readStored(names) {
    const transaction = murk.saves.connection.transaction(murk.saves.store, 'readonly');
    const store = transaction.objectStore(murk.saves.store);
    const reads = names.map(
      (name) =>
        new Promise((resolve, reject) => {
          const request = store.get(murk.saves.path(name));
          request.onsuccess = () => resolve({ name, entry: request.result });
          request.onerror = () => reject(request.error);
        }),
    );
    const files = new Map();
    for (const read of await Promise.all(reads)) {
      // Earlier pages stored some files as other views of the bytes (Int8Array).
      const contents = read.entry && read.entry.contents;
      if (ArrayBuffer.isView(contents)) {
        files.set(
          read.name,
          new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength),
        );
      }
    }
    return files;
  },

  // A browser that neither answers nor fails must not leave the page loading for ever.
  withinTimeLimit(promise) {
    const late = new Promise((resolve, reject) =>
      setTimeout(() => reject(new Error('the storage did not answer')), murk.saves.timeLimitMs),
    );
    return Promise.race([promise, late]);
  },

  // Puts what was read into the game's folder; the runtime's memory exists by now.
  place() {
    murk.saves.stored.forEach((bytes, name) => FS.writeFile(murk.saves.path(name), bytes));
  },

  giveUp(why) {
    if (murk.saves.unusable) return;
    murk.saves.unusable = why;
    murk.page('storageLost', why);
  },

  // The named files of the game's folder that exist, by name.
  readFiles(names) {
    const files = new Map();
    for (const name of names) {
      const path = murk.saves.path(name);
      if (FS.analyzePath(path).exists) files.set(name, FS.readFile(path));
    }
    return files;
  },

  // Writes files (a Map of name to bytes) in one transaction; resolves true once the browser says it completed, false on
  // an error, an abort (a full quota aborts without an error in some browsers) or no answer in
  // time.
  write(records) {
    return new Promise((resolve) => {
      let settled = false;
      let transaction = null;
      const settle = (ok) => {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        murk.saves.writing.delete(transaction);
        resolve(ok);
      };
      const timer = setTimeout(() => settle(false), murk.saves.timeLimitMs);
      try {
        transaction = murk.saves.connection.transaction(murk.saves.store, 'readwrite');
        murk.saves.writing.add(transaction);
        transaction.oncomplete = () => settle(true);
        transaction.onerror = (event) => {
          event.preventDefault();
          settle(false);
        };
        transaction.onabort = () => settle(false);
        const store = transaction.objectStore(murk.saves.store);
        records.forEach((bytes, name) => {
          store.put({ timestamp: new Date(), mode: 33206, contents: bytes }, murk.saves.path(name));
        });
      } catch (error) {
        console.warn('Murkhollow could not store the saved game:', error);
        settle(false);
      }
    });
  },

  // Stores the pair the game has just written. On failure the folder gets back the pair that
  // storage still holds, so loading gives what a later visit would find.
  async keepPair() {
    // A replay's saves stay in its own folder, as its recorded game found them kept.
    if (murk.replay.source) return true;
    await murk.saves.resuming;
    const records = murk.saves.readFiles(murk.saves.pair);
    // Half a pair is never stored: a level without its character (or the reverse) would load as
    // a game that never was.
    const whole = records.size === murk.saves.pair.length;
    const kept = whole && !murk.saves.unusable && (await murk.saves.write(records));
    if (kept) {
      records.forEach((bytes, name) => murk.saves.stored.set(name, bytes));
      murk.stats.stores++;
      murk.stats.lastStore = performance.now();
      murk.saves.persist();
      murk.saves.keepRecordings();
    } else {
      murk.stats.failedStores++;
      for (const name of murk.saves.pair) {
        const path = murk.saves.path(name);
        if (murk.saves.stored.has(name)) FS.writeFile(path, murk.saves.stored.get(name));
        else if (FS.analyzePath(path).exists) FS.unlink(path);
      }
    }
    return kept;
  },

  // The recordings, as far as they have grown: stored beside a save and when the page is hidden or
  // left, never waited for, and never at the cost of a save.
  keepRecordings() {
    if (murk.saves.unusable || !murk.saves.connection) return;
    const records = murk.saves.readFiles(murk.saves.recordings);
    if (records.size) murk.saves.write(records);
  },

  // A page kept for the back button is frozen as it stands, and WebKit then holds its unfinished
  // transactions open until the browser quits, so that no other page of the site can read or store
  // the saves: such a page abandons its writes (a save among them counts as failed) and closes its
  // connection before it is frozen.
  suspend() {
    if (!murk.saves.connection) return;
    murk.saves.writing.forEach((transaction) => {
      try {
        transaction.abort();
      } catch {
        // Already finished: nothing is left to give up.
      }
    });
    murk.saves.connection.close();
    murk.saves.connection = null;
    murk.saves.suspended = true;
  },

  // The page shown again: once the tab holds its lock again (lockTaken, a promise of whether it
  // does), storage is taken up again and the recordings kept as they now stand. A save asked for
  // meanwhile waits for this.
  resume(lockTaken) {
    if (!murk.saves.suspended) return;
    murk.saves.suspended = false;
    murk.saves.resuming = murk.saves.takeUpAgain(lockTaken);
  },

  async takeUpAgain(lockTaken) {
    if (!(await lockTaken) || murk.saves.unusable) return;
    try {
      murk.saves.connection = await murk.saves.withinTimeLimit(murk.saves.open());
      // A game saved by another page meanwhile must not be stored over with this one.
      const pair = await murk.saves.withinTimeLimit(murk.saves.readStored(murk.saves.pair));
      if (
        !murk.saves.pair.every((name) =>
          murk.saves.sameBytes(pair.get(name), murk.saves.stored.get(name)),
        )
      ) {
        murk.tab.lost();
        return;
      }
      murk.saves.keepRecordings();
    } catch (error) {
      murk.saves.giveUp(
        'Saved games cannot be reached in this browser window any more, so this game cannot be ' +
          'saved or loaded here (' +
          murk.reason(error) +
          ').',
      );
    }
  },

  // Asks the browser to keep the site's storage under pressure, once a save has been stored.
  persist() {
    if (murk.saves.persisted || !navigator.storage || !navigator.storage.persist) return;
    murk.saves.persisted = true;
    navigator.storage.persist().catch(() => {});
  },
};
