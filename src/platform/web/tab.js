// One tab at a time: the tab that plays holds the game's lock for its whole life, so a second tab
// can never store its own stale copy over the first one's saves.

murk.tab = {
  lockName: 'murkhollow-saves',
  // Lets go of the lock while this tab holds it.
  letGo: null,
  // Whether the lock was let go as the page was put away for the back button.
  away: false,

  // Resolves once this tab may read and store the player's files: at once where the browser has
  // no locks or refuses them, otherwise once it holds the lock, which may wait for the player to
  // choose to play here instead of in the tab that has the game open.
  claim() {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve();
    return new Promise((resolve, reject) => {
      let holding = false;
      const held = navigator.locks.request(murk.tab.lockName, { ifAvailable: true }, (lock) => {
        if (!lock) {
          murk.page('openElsewhere', () => murk.tab.takeOver(resolve, reject));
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

  // Takes the lock from the other tab, which stops storing from then on. A request refused before
  // it was granted leaves the game with the other tab: the start ends, saying why.
  takeOver(resolve, reject) {
    let holding = false;
    navigator.locks
      .request(murk.tab.lockName, { steal: true }, () => {
        holding = true;
        resolve();
        return murk.tab.hold();
      })
      .catch((error) => {
        if (holding) murk.tab.lost();
        else {
          reject(
            new Error(
              'this browser would not let this tab take the game over from the other tab (' +
                murk.reason(error) +
                ')',
            ),
          );
        }
      });
  },

  // A lock is held until the promise its holder returns settles: this one settles only when the
  // page is put away.
  hold: () =>
    new Promise((resolve) => {
      murk.tab.letGo = resolve;
    }),

  // A page kept for the back button lets go of the lock while it is away: WebKit takes it from a
  // frozen page all the same, which would read as another tab taking the game, and another tab may
  // then open the game.
  putAway() {
    if (!murk.tab.letGo) return;
    murk.tab.away = true;
    murk.tab.letGo();
    murk.tab.letGo = null;
  },

  // The page shown again: resolves true once it holds the lock again, or false, with the tab no
  // longer storing, when another tab has opened the game meanwhile.
  takeBack() {
    if (!murk.tab.away) return Promise.resolve(true);
    return new Promise((resolve) => {
      let holding = false;
      navigator.locks
        .request(murk.tab.lockName, { ifAvailable: true }, (lock) => {
          if (!lock) {
            murk.tab.away = false;
            murk.tab.lost();
            resolve(false);
            return undefined;
          }
          holding = true;
          murk.tab.away = false;
          resolve(true);
          return murk.tab.hold();
        })
        .catch(() => {
          // As in claim(): taken once held, or refused before it was ever granted.
          if (holding) murk.tab.lost();
          else {
            murk.tab.away = false;
            resolve(true);
          }
        });
    });
  },

  // The lock taken by another tab; a lock let go or taken while the page is away is no loss.
  lost() {
    if (murk.tab.away) return;
    murk.saves.giveUp(
      'Murkhollow has been opened in another tab, so this tab no longer saves. Reload it to play ' +
        'here.',
    );
  },
};
