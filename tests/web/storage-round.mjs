// One round of the saves' survival on an origin with nothing stored: the first visit reaches the
// title, a new game is saved with "W", and the stored pair must come through a reload byte for
// byte, read straight from IndexedDB on the title before any key and again after loading it, which
// must show the same tile view. The browser test runs it on fresh origins of one browser;
// scripts/web-soak in a fresh browser and profile each round.
import { openEngine } from './engines.mjs';
import { canvasDigest, newGameSaved, press, tileView, visit, waitForTitle } from './game.mjs';
import { pairDifference, readStoredPair, savePaths, savedSizes } from './stored-saves.mjs';

// When, after the reload, the stored pair is read back, and the keys pressed before reading it.
const readingsAfterReload = [
  { when: 'on the title after the reload, before any key', keys: [] },
  { when: 'after Space and "l" loaded it', keys: ['Space', 'l'] },
];

const stored = (pair) => savePaths.filter((path) => pair[path]);

// Plays the round in the session's tab; resolves with { reachedTitle, msToTitle, keptPair,
// problems } and never throws.
export async function storageRound(session, url) {
  const result = { reachedTitle: false, msToTitle: null, keptPair: false, problems: [] };
  try {
    await visit(session, url);
    result.msToTitle = (await waitForTitle(session)).firstPresent;
    result.reachedTitle = true;
    const leftOver = stored(await readStoredPair(session));
    if (leftOver.length)
      result.problems.push('a fresh origin already holds ' + leftOver.join(', '));

    await newGameSaved(session);
    const savedView = await canvasDigest(session, tileView);
    const savedPair = await readStoredPair(session);
    const wrongSize = pairDifference(savedPair, savedSizes);
    if (wrongSize) result.problems.push('after "W": ' + wrongSize);

    await session.reload();
    await waitForTitle(session);
    let kept = !wrongSize;
    for (const { when, keys } of readingsAfterReload) {
      await press(session, ...keys);
      const difference = pairDifference(await readStoredPair(session), savedPair);
      if (difference) result.problems.push(`${when}: ${difference}`);
      kept &&= !difference;
    }
    const loadedView = await canvasDigest(session, tileView);
    if (loadedView.sha256 !== savedView.sha256) {
      result.problems.push('the loaded game does not show the saved tile view');
      kept = false;
    }
    result.keptPair = kept;
  } catch (error) {
    result.problems.push('the round stopped: ' + error.message);
  }
  return result;
}

// The round in a fresh browser and profile of the engine, which is closed afterwards; what the
// browser reported counts among the problems.
export async function storageRoundInFreshBrowser(engine, url) {
  let session;
  try {
    session = await openEngine(engine);
  } catch (error) {
    return { reachedTitle: false, msToTitle: null, keptPair: false, problems: [error.message] };
  }
  const result = await storageRound(session, url);
  await session.close().catch((error) => result.problems.push('closing: ' + error.message));
  result.problems.push(...session.faults());
  return result;
}
