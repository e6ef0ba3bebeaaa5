// The player's files leaving the page and coming back: the saved game packed as one .mrksave file,
// a file checked and made the saved game, and the recordings as far as they have grown. The
// checking and the packing are the game's own (the shell's browser calls), so the page refuses
// exactly what the desktop game refuses, in the same words.

murk.transfer = {
  // The game's calls may only be made once it runs; the page's buttons wait for that too.
  ready: () => murk.stats.presents > 0,

  // Copies bytes into the game's memory for the calls that read a file. The room is made first:
  // making it may grow the memory, which leaves any view of it taken before detached.
  put(bytes) {
    const at = _BrowserFileRoom(bytes.length);
    HEAPU8.set(bytes, at);
  },

  // A page that watches a recording plays no game of the player's: no saved game comes into it.
  replayRefusal: 'A saved game cannot be loaded on a page that watches a recording.',

  // The saved game as one file: { bytes } when there is one, { none } or { damaged } otherwise.
  savedGame() {
    const packed = _BrowserPackSavedGame();
    if (packed === 0) return { none: true };
    if (packed < 0) return { damaged: true };
    const at = _BrowserFileBytes();
    return { bytes: HEAPU8.slice(at, at + _BrowserFileSize()) };
  },

  // What a chosen file holds: { refusal } with the sentence that refuses it, or { description }
  // of its saved game, and the description of the saved game it would replace ('' when none).
  check(bytes) {
    if (murk.replay.source) return { refusal: murk.transfer.replayRefusal };
    murk.transfer.put(bytes);
    const refusal = UTF8ToString(_BrowserRefusalOfFile());
    if (refusal) return { refusal };
    return {
      description: UTF8ToString(_BrowserDescribeFile()),
      replaces: UTF8ToString(_BrowserDescribeSavedGame()),
    };
  },

  // Makes the file's saved game the player's: written through the game's own save, then stored
  // as "W" stores it. Resolves with '' once stored, or the sentence that says why not; the stored
  // save is then as it was.
  async keep(bytes) {
    if (murk.replay.source) return murk.transfer.replayRefusal;
    if (murk.saves.unusable) return murk.saves.unusable;
    murk.transfer.put(bytes);
    const refusal = UTF8ToString(_BrowserRefusalOfFile());
    if (refusal) return refusal;
    // The game in play is no more saved than before: leaving must still ask when it has progress
    // of its own.
    const lastStore = murk.stats.lastStore;
    const kept = _BrowserImportFile() && (await murk.saves.keepPair());
    murk.stats.lastStore = lastStore;
    if (!kept) {
      return (
        murk.saves.unusable ||
        'The saved game could not be stored in this browser, so the saved game is as it was.'
      );
    }
    return '';
  },

  // The named recording's bytes, or null when there is none. The recorder writes each key into
  // the file as the game takes it, so the file holds every key so far.
  recording(name) {
    const found = murk.saves.readFiles([name]);
    return found.has(name) ? found.get(name) : null;
  },

  // The recordings the game's folder holds now, by name.
  recordings: () => murk.recordings.list(),
};

Module['murkTransfer'] = murk.transfer;
