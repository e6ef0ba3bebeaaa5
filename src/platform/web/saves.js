// The player's files kept in the browser's IndexedDB: read once before the game starts, and the
// saved pair stored whole in one transaction when the game saves. The recordings stored beside it
// are recordings.js's; giving storage up and taking it again as the page comes and goes,
// lifecycle.js's.
// Storage keeps the layout of the earlier pages (one record per file, keyed by its path), so a
// game saved by them loads.

murk.saves = {
  database: '/murkhollow',
  version: 21,
  store: 'FILE_DATA',
  // The files the game keeps between visits; everything else in its folder is made at each start.
  pair: ['mrklvl.dat', 'mrkply.dat'],
  // How long a store may take before the save counts as failed: a browser that neither completes
  // nor fails a transaction must not hang the game.
  timeLimitMs: 15000,

  connection: null,
  // The transactions not yet settled, which a page frozen for the back button must give up.
  writing: new Set(),
  // Settles once a page shown again has taken storage up again (lifecycle.js).
  resuming: Promise.resolve(),
  // How many stores of the pair are under way: the page asks before it is left meanwhile.
  storingPair: 0,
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

  // Opens a database of the game's (the saves' or the hall's) at its version; makeStores(request)
  // makes its stores when the database is new or older.
  openDatabase(name, version, makeStores) {
    return new Promise((resolve, reject) => {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        throw new Error('this browser offers the page no storage (IndexedDB)');
      }
      const request = indexedDB.open(name, version);
      request.onupgradeneeded = () => makeStores(request);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error || new Error('the storage refused to open'));
      request.onblocked = () =>
        reject(new Error('an older page of the game still holds the storage'));
    });
  },

  // Opens the saves' database, making its store as the earlier pages did when it is new.
  open: () =>
    murk.saves.openDatabase(murk.saves.database, murk.saves.version, (request) => {
      const store = request.result.objectStoreNames.contains(murk.saves.store)
        ? request.transaction.objectStore(murk.saves.store)
        : request.result.createObjectStore(murk.saves.store);
      if (!store.indexNames.contains('timestamp')) {
        store.createIndex('timestamp', 'timestamp', { unique: false });
      }
    }),

  // Reads every kept file into memory. Any failure leaves storage unusable for the visit, so a
  // folder that lacks what could not be read is never stored over it.
  async read() {
    try {
      murk.saves.connection = await murk.saves.withinTimeLimit(murk.saves.open());
      murk.saves.stored = await murk.saves.withinTimeLimit(
        murk.saves.readStored([...murk.saves.pair, ...murk.recordings.names]),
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

  // Writes files (a Map of name to bytes) in one transaction (durable, where the browser lets the
  // page ask for that); resolves true once the browser says it completed. Every failure aborts
  // the transaction, so that nothing of it is stored, and resolves false: an error of the
  // transaction or of any one request (whose cancelled error event would otherwise let the rest
  // commit), a call that throws, or no answer in time. A transaction already committing when its
  // time is up cannot be aborted: its own end is waited for as long again, and storage is given up
  // for the visit when even that does not come, since what it holds is then unknown.
  write(records, { durable = false } = {}) {
    return new Promise((resolve) => {
      let settled = false;
      let transaction = null;
      let overdue = 0;
      const settle = (ok) => {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        clearTimeout(overdue);
        murk.saves.writing.delete(transaction);
        resolve(ok);
      };
      const fail = () => {
        if (settled) return;
        try {
          if (transaction) transaction.abort();
        } catch {
          // Finished or committing: its complete or abort event says which.
          if (!overdue) {
            overdue = setTimeout(() => {
              murk.saves.giveUp(
                'The browser did not say whether the game was saved, so nothing more is saved ' +
                  'in this browser window (reload the page to go on saving).',
              );
              settle(false);
            }, murk.saves.timeLimitMs);
          }
          return;
        }
        settle(false);
      };
      const timer = setTimeout(fail, murk.saves.timeLimitMs);
      try {
        transaction = murk.saves.connection.transaction(
          murk.saves.store,
          'readwrite',
          durable ? { durability: 'strict' } : undefined,
        );
        murk.saves.writing.add(transaction);
        transaction.oncomplete = () => settle(true);
        transaction.onerror = (event) => {
          // Said here, not as an error of the page; the abort below is what undoes the rest.
          event.preventDefault();
          fail();
        };
        transaction.onabort = () => settle(false);
        const store = transaction.objectStore(murk.saves.store);
        records.forEach((bytes, name) => {
          store.put({ timestamp: new Date(), mode: 33206, contents: bytes }, murk.saves.path(name));
        });
      } catch (error) {
        console.warn('Murkhollow could not store the saved game:', error);
        fail();
      }
    });
  },

  // Stores the pair the game has just written. On failure the folder gets back the pair that
  // storage still holds, so loading gives what a later visit would find. While it is being stored
  // (storingPair), leaving would lose it: the folder already holds it, storage not yet.
  async keepPair() {
    // A replay's saves stay in its own folder, as its recorded game found them kept.
    if (murk.replay.source) return true;
    murk.saves.storingPair++;
    try {
      return await murk.saves.storePair();
    } finally {
      murk.saves.storingPair--;
    }
  },

  async storePair() {
    await murk.saves.resuming;
    const records = murk.saves.readFiles(murk.saves.pair);
    // Half a pair is never stored: a level without its character (or the reverse) would load as
    // a game that never was.
    const whole = records.size === murk.saves.pair.length;
    const kept =
      whole && !murk.saves.unusable && (await murk.saves.write(records, { durable: true }));
    if (kept) {
      records.forEach((bytes, name) => murk.saves.stored.set(name, bytes));
      murk.stats.stores++;
      murk.stats.lastStore = performance.now();
      murk.saves.persist();
      murk.recordings.keep();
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

  // Asks the browser to keep the site's storage under pressure, once a save has been stored.
  persist() {
    if (murk.saves.persisted || !navigator.storage || !navigator.storage.persist) return;
    murk.saves.persisted = true;
    navigator.storage.persist().catch(() => {});
  },
};
