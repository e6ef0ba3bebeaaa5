// The browser version's play-through, the same in every engine: the title picture, the menu, a new
// game saved with "W", the page reloaded and the game loaded back to the same tile view, left for
// another page and come back to, "Q" ending the page, keys arriving as themselves, and a damaged
// stored save refused as a missing one.
import { join } from 'node:path';
import {
  canvasDigest,
  newGameSaved,
  pixelsDifferingFrom,
  poll,
  press,
  reloadAndLoad,
  saveGame,
  tileView,
  visit,
  waitFor,
  waitForTitle,
  wholeScreen,
} from './game.mjs';
import { damageStoredSave, pairDifference, readStoredPair } from './stored-saves.mjs';

// Key names as the tests press them, and the key and code the page must receive for each.
const keyEvents = [
  ['Space', ' ', 'Space'],
  ['Enter', 'Enter', 'Enter'],
  ['Escape', 'Escape', 'Escape'],
  ['ArrowRight', 'ArrowRight', 'ArrowRight'],
  ['l', 'l', 'KeyL'],
  ['W', 'W', 'KeyW'],
  ['Q', 'Q', 'KeyQ'],
  ['T', 'T', 'KeyT'],
];

// Presses each key on the ended page, where the game no longer listens, and checks what arrived.
async function checkKeyEvents(session, check) {
  await session.evaluate(() => {
    window.murkTestKeys = [];
    document.addEventListener('keydown', (event) =>
      window.murkTestKeys.push([event.key, event.code]),
    );
  });
  for (const [name] of keyEvents) await session.press(name);
  const arrived = await session.evaluate(() => window.murkTestKeys);
  for (const [n, [name, key, code]] of keyEvents.entries()) {
    const [gotKey, gotCode] = arrived[n] || [];
    check(
      gotKey === key && gotCode === code,
      `"${name}" arrives as key "${key}", code "${code}"` +
        (gotKey === key && gotCode === code ? '' : ` (got "${gotKey}", "${gotCode}")`),
    );
  }
}

// Leaves the game's page for another page of the site, comes back with the back button, and tells
// whether the page came back as it was left (kept by the browser) rather than started afresh.
async function awayAndBack(session, url, whileAway = async () => {}) {
  await session.evaluate(() => (window.murkLeftHere = true));
  await session.goto(new URL('style.css', url).href);
  await whileAway();
  await session.back();
  return session.evaluate(() => window.murkLeftHere === true);
}

// "W" in the game's tab: whether it was stored (a page that counts no store of either kind stored
// nothing).
const storesItsGame = (session) =>
  saveGame(session).then(
    ({ stored }) => stored,
    () => false,
  );

// The game in play left for another page of the site and come back to with the back button: the
// saves stay within reach of every page, and a page kept while another tab saved a game of its own
// stores nothing over it. (WebKit kept the left page frozen with its last store of the recordings
// unfinished, which held the site's storage until the browser quit.)
async function leaveAndComeBack(session, { url, savedPair, check }) {
  let seenAway = '';
  const kept = await awayAndBack(session, url, async () => {
    seenAway = pairDifference(await readStoredPair(session), savedPair);
  });
  check(
    !seenAway,
    'the page the game was left for reads the stored pair' + (seenAway && ': ' + seenAway),
  );
  if (!kept) {
    await waitForTitle(session);
    await press(session, 'Space', 'l');
  }
  check(
    await storesItsGame(session),
    `the game come back to by the back button (${kept ? 'as it was left' : 'afresh'}) is stored`,
  );

  const keptAgain = await awayAndBack(session, url, async () => {
    const other = await session.newTab();
    await other.goto(url);
    await waitForTitle(other);
    await newGameSaved(other);
    await other.close();
    // A closed tab lets go of the game's lock a moment later: a page come back to before then
    // would find the game open elsewhere, as a player would, which is not this check's subject.
    await poll("the closed tab's locks let go", () =>
      session.evaluate(async () => (await navigator.locks.query()).held.length === 0),
    );
  });
  if (keptAgain) {
    check(
      !(await storesItsGame(session)) &&
        (await session.evaluate(() => !document.getElementById('banner').hidden)),
      'the game kept while another tab saved a new one stores nothing over it, and says so',
    );
    await session.reload();
  } else {
    console.log(`${session.name}: the game's page was not kept for the back button`);
  }
  await waitForTitle(session);
  await press(session, 'Space', 'l');
}

// Plays the scenario in an open session; check(ok, what) records each result.
export async function playScenario(session, { url, titlePicture, shots, check }) {
  await visit(session, url);
  await waitForTitle(session);
  check((await pixelsDifferingFrom(session, titlePicture)) === 0, 'the title picture is shown');
  check(
    (await session.evaluate(() => document.title)) === 'Murkhollow',
    'the page is titled "Murkhollow"',
  );

  // Any key leaves the title for the menu. With nothing saved yet, loading is refused.
  await press(session, 'Space', 'l');
  const refused = await canvasDigest(session, wholeScreen);
  // Any key returns to the menu.
  await newGameSaved(session);
  const saved = await canvasDigest(session, tileView);
  check(saved.drawn, 'the play screen shows the tile view');

  // A second tab of the same profile, on a file of the same site that is not the game.
  const savedPair = await readStoredPair(session);
  const other = await session.newTab();
  await other.goto(new URL('style.css', url).href);
  const seenThere = pairDifference(await readStoredPair(other), savedPair);
  check(
    !seenThere,
    'a second tab of the same profile reads the same stored pair' + (seenThere && ': ' + seenThere),
  );
  await other.close();

  const loaded = (await reloadAndLoad(session)).sha256 === saved.sha256;
  check(loaded, 'the reloaded page loads the same tile view');
  if (!loaded) await session.screenshot(join(shots, `web-test-${session.name}-loaded.png`));

  await leaveAndComeBack(session, { url, savedPair, check });

  await session.press('Q');
  await waitFor(session, 'the ended page', () => !document.getElementById('ended').hidden);
  check(
    await session.evaluate(() => document.getElementById('screen').hidden),
    '"Q" ends the game and the page says so',
  );
  await checkKeyEvents(session, check);

  await damageStoredSave(session);
  await session.reload();
  await waitForTitle(session);
  await press(session, 'Space', 'l');
  check(
    (await canvasDigest(session, wholeScreen)).sha256 === refused.sha256,
    'a damaged stored save is refused',
  );
}
