// One tab at a time: the tab that plays holds the game's lock for its whole life, so a second tab
// can never store its own stale copy over the first one's saves.

murk.tab = {
  lockName: 'murkhollow-saves',

  // Resolves once this tab may read and store the player's files: at once where the browser has
  // no locks, otherwise once it holds the lock, which may wait for the player to choose to play
  // here instead of in the tab that has the game open.
  claim() {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve();
    return new Promise((resolve) => {
      const held = navigator.locks.request(murk.tab.lockName, { ifAvailable: true }, (lock) => {
        if (!lock) {
          murk.page('openElsewhere', () => murk.tab.takeOver(resolve));
          return undefined;
        }
        resolve();
        return murk.tab.hold();
      });
      held.catch(murk.tab.lost);
    });
  },

  // Takes the lock from the other tab, which stops storing from then on.
  takeOver(resolve) {
    navigator.locks
      .request(murk.tab.lockName, { steal: true }, () => {
        resolve();
        return murk.tab.hold();
      })
      .catch(murk.tab.lost);
  },

  // A lock is held until the promise its holder returns settles: this one never does.
  hold: () => new Promise(() => {}),

  lost() {
    murk.saves.giveUp(
      'Murkhollow has been opened in another tab, so this tab no longer saves. Reload it to play ' +
        'here.',
    );
  },
};
