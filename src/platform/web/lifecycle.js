// The page's comings and goings: the recordings go to storage whenever the player may be leaving,
// and a page the browser keeps for the back button gives up its storage and its lock while away
// and takes them up again when shown.

murk.lifecycle = {
  // Whether the connection was given up while the page was frozen, to be taken up again if shown.
  suspended: false,

  // A page kept for the back button is frozen as it stands, and WebKit then holds its unfinished
  // transactions open until the browser quits, so that no other page of the site can read or store
  // the saves: such a page abandons its writes (a save among them counts as failed) and closes its
  // connection before it is frozen, and so does the hall of fame.
  suspend() {
    murk.hall.suspend();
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
    murk.lifecycle.suspended = true;
  },

  // The page shown again: once the tab holds its lock again (lockTaken, a promise of whether it
  // does), storage is taken up again, the recordings kept as they now stand, and the hall of fame's
  // store given up while away made again. A save asked for meanwhile waits for this.
  resume(lockTaken) {
    if (!murk.lifecycle.suspended) return;
    murk.lifecycle.suspended = false;
    murk.saves.resuming = murk.lifecycle.takeUpAgain(lockTaken);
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
      murk.recordings.keep();
      murk.hall.storeChanges();
    } catch (error) {
      murk.saves.giveUp(
        'Saved games cannot be reached in this browser window any more, so this game cannot be ' +
          'saved or loaded here (' +
          murk.reason(error) +
          ').',
      );
    }
  },
};

document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') murk.recordings.keep();
});
window.addEventListener('pagehide', (event) => {
  if (event.persisted) {
    murk.lifecycle.suspend();
    murk.tab.putAway();
  } else murk.recordings.keep();
});
window.addEventListener('pageshow', (event) => {
  if (event.persisted) murk.lifecycle.resume(murk.tab.takeBack());
});
