// One tab at a time: the tab that plays holds the game's lock for its whole life, so a second tab
// can never store its own stale copy over the first one's saves.

murk.tab = {
  lockName: 'murkhollow-saves',

  // Resolves once this tab may read and store the player's files: at once where the browser has
  // no locks or refuses them, otherwise once it holds the lock, which may wait for the player to
  // choose to play here instead of in the tab that has the game open.
  claim() {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve();
    return new Promise((resolve) => {
      let holding = false;
      const held = navigator.locks.request(murk.tab.lockName, { ifAvailable: true }, (lock) => {
        if (!lock) {
          murk.page('openElsewhere', () => murk.tab.takeOver(resolve));
          return undefined;
        }
        holding = true;
        resolve();
        return murk.tab.hold();
      });
      // A lock held and then taken means another tab plays now. A request refused before it was
      // ever granted (some browsers refuse locks to some pages) leaves the tab to play without
      // one, as where the browser has no locks.
      held.catch((error) => {
        if (holding) murk.tab.lost();
        else {
          console.warn('Murkhollow plays without the one-tab lock:', murk.reason(error));
          resolve();
        }
      });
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
