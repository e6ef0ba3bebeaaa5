// The keyboard: keydown events handed to the game's key translation, and the waits for a key.

murk.input = {
  wake: null,

  keyDown(event) {
    murk.audio.unlock();
    const fields = _WebKeyFields();
    stringToUTF8(event.code || '', fields, 32);
    stringToUTF8(event.key || '', fields + 32, 32);
    const flags =
      (event.repeat ? 1 : 0) |
      (event.ctrlKey ? 2 : 0) |
      (event.altKey ? 4 : 0) |
      (event.metaKey ? 8 : 0) |
      (event.getModifierState && event.getModifierState('AltGraph') ? 16 : 0);
    const answer = _WebKeyDown(flags);
    if (answer & 1) event.preventDefault();
    if (answer & 2) murk.page('toggleFullscreen');
    if (answer & 4) {
      murk.stats.lastKey = event.timeStamp;
      murk.stats.waitingForKey = false;
      if (murk.input.wake) murk.input.wake();
    }
  },

  // Resolves on the next key or after ms (a negative ms: only on a key); forKey marks the game as
  // idle until then.
  wait(ms, forKey) {
    if (forKey && !murk.stats.waitingForKey) {
      murk.stats.waitingForKey = true;
      murk.stats.keyWaits++;
    }
    return new Promise((resolve) => {
      const done = (byKey) => {
        clearTimeout(timer);
        murk.input.wake = null;
        if (byKey) murk.stats.waitingForKey = false;
        resolve();
      };
      const timer = ms < 0 ? null : setTimeout(() => done(false), ms);
      murk.input.wake = () => done(true);
    });
  },
};
