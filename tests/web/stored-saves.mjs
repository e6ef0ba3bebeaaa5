// The player's saves where the page keeps them, read and damaged straight in IndexedDB: database
// "/murkhollow", object store "FILE_DATA", one record per file whose `contents` holds its bytes.
export const savePaths = ['/murkhollow/mrklvl.dat', '/murkhollow/mrkply.dat'];
// What a save of the game stores: a level and a character of their fixed sizes.
export const savedSizes = {
  '/murkhollow/mrklvl.dat': { size: 1213844 },
  '/murkhollow/mrkply.dat': { size: 2764 },
};

// Each save's size and SHA-256 as stored, or null when absent; never creates the database.
export function readStoredPair(tab) {
  return tab.evaluate(async (paths) => {
    const database = await new Promise((resolve, reject) => {
      const open = indexedDB.open('/murkhollow');
      // An upgrade means nothing was stored: abort it rather than create an empty database.
      open.onupgradeneeded = () => open.transaction.abort();
      open.onsuccess = () => resolve(open.result);
      open.onerror = (event) => {
        event.preventDefault();
        if (open.error && open.error.name === 'AbortError') resolve(null);
        else reject(open.error);
      };
    });
    const pair = Object.fromEntries(paths.map((path) => [path, null]));
    if (!database) return pair;
    if (!database.objectStoreNames.contains('FILE_DATA')) {
      database.close();
      return pair;
    }
    const store = database.transaction('FILE_DATA').objectStore('FILE_DATA');
    const records = await Promise.all(
      paths.map(
        (path) =>
          new Promise((resolve, reject) => {
            const read = store.get(path);
            read.onsuccess = () => resolve(read.result);
            read.onerror = () => reject(read.error);
          }),
      ),
    );
    database.close();
    for (const [n, record] of records.entries()) {
      if (!record) continue;
      // The page stores Uint8Array contents, but files the game wrote through Emscripten's
      // memory file system are stored as Int8Array: saves already in players' browsers have both.
      const contents = record.contents;
      if (!(contents instanceof Uint8Array || contents instanceof Int8Array)) {
        pair[paths[n]] = { size: -1, sha256: '' };
        continue;
      }
      const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', contents));
      pair[paths[n]] = {
        size: contents.length,
        sha256: Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join(''),
      };
    }
    return pair;
  }, savePaths);
}

// Cuts the stored character file short.
export function damageStoredSave(tab) {
  return tab.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/murkhollow');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const transaction = open.result.transaction('FILE_DATA', 'readwrite');
          const store = transaction.objectStore('FILE_DATA');
          const path = '/murkhollow/mrkply.dat';
          const read = store.get(path);
          read.onsuccess = () =>
            store.put({ ...read.result, contents: read.result.contents.slice(0, 100) }, path);
          transaction.oncomplete = () => resolve(open.result.close());
          transaction.onerror = () => reject(transaction.error);
        };
      }),
  );
}

// What is wrong with a stored pair compared with the one expected (sizes, and the bytes' digests
// where expected has them), or '' when nothing is.
export function pairDifference(stored, expected) {
  return savePaths
    .map((path) => {
      const [got, want] = [stored[path], expected[path]];
      if (!got) return `${path} is missing`;
      if (got.size < 0) return `${path} holds no array of bytes`;
      if (got.size !== want.size) return `${path} has ${got.size} bytes, not ${want.size}`;
      if (want.sha256 && got.sha256 !== want.sha256) return `${path} has other bytes`;
      return '';
    })
    .filter(Boolean)
    .join('; ');
}
