// The keyboard: keydown events handed to the game's key translation, the page's own presses (its
// touch controls), and the waits for a key.

murk.input = {
  wake: null,

  // A key typed into one of the page's own controls (a button, a link, a text field) is that
  // control's, not the game's.
  forPageControl(event) {
    const target = event.target;
    if (!target || !target.closest) return false;
    return Boolean(
      target.isContentEditable || target.closest('input, textarea, select, button, a[href]'),
    );
  },

  keyDown(event) {
    if (murk.input.forPageControl(event)) return;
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
    if (answer & 4) murk.input.keyQueued(event.timeStamp);
  },

  // A key has reached the game's queue: a wait for one ends.
  keyQueued(timeStamp) {
    murk.stats.lastKey = timeStamp;
    murk.stats.waitingForKey = false;
    if (murk.input.wake) murk.input.wake();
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

// The page's touch controls press a game key by its DOM code or key, as a keyboard would. Before
// the game's window is open a press does nothing: the program may not exist yet, and a key kept
// until the game reads one would skip its title or answer its menu.
Module['murkPress'] = (code, key) =>
  murk.canvas.opened &&
  murk.input.keyDown({
    code,
    key,
    repeat: false,
    ctrlKey: false,
    altKey: false,
    metaKey: false,
    getModifierState: () => false,
    preventDefault() {},
    timeStamp: performance.now(),
  });
