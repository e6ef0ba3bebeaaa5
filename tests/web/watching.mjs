// What the tests do with a recording in the page: hand it over as a drop or through a chooser, wait
// for the page that watches it, and watch it to its end at the viewer's fastest pace.
import { pageSettled, poll, waitFor } from './game.mjs';

// A replay at the fastest pace takes seconds; the page's first pace would take minutes for a long
// game.
const replayLimitMs = 120000;

// Hands the page a file as the browser would on a drop on the game, or through the chooser with
// the given id.
export function offerFile(tab, { drop = false, chooser = 'replay-choose' }, name, bytes) {
  return tab.evaluate(
    ([drop, chooser, name, base64]) => {
      const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const files = new DataTransfer();
      files.items.add(new File([data], name));
      // Later, so that this call returns before the page leaves.
      setTimeout(() => {
        if (drop) {
          const event = new DragEvent('drop', {
            dataTransfer: files,
            bubbles: true,
            cancelable: true,
          });
          document.getElementById('stage').dispatchEvent(event);
        } else {
          const input = document.getElementById(chooser);
          input.files = files.files;
          input.dispatchEvent(new Event('change', { bubbles: true }));
        }
      });
    },
    [drop, chooser, name, Buffer.from(bytes).toString('base64')],
  );
}

// Waits for the page with the given query to have loaded in the tab; the driver cannot read a page
// that is being left, which counts as "not yet".
export const pageOpened = (tab, search) =>
  poll(`the page ${search}`, () =>
    tab
      .evaluate(
        (search) => location.search === search && document.readyState === 'complete',
        search,
      )
      .catch(() => false),
  );

// The viewer's keys, pressed as the page's own controls press them: they reach the game in every
// engine, also in a window the driver has not given the keyboard.
const fastestPace = () => {
  for (let n = 0; n < 8; n++) Module.murkPress('NumpadAdd', '+');
};

// Passes the start gate of a replay page (unless the page refused the recording before it), sets
// the fastest pace, and waits until the replay has ended or was refused; resolves with the replay's
// state and what the page shows, once the songs the replay asked for on its way have arrived (a
// page left with a fetch in flight is a fault in Firefox).
export async function watchToEnd(tab) {
  // A replay page fetches all of the game's files before its gate.
  const first = await waitFor(
    tab,
    'the start gate or the refusal',
    () =>
      (!document.getElementById('gate').hidden && 'gate') ||
      (document.getElementById('loading').hidden && 'refused'),
    null,
    replayLimitMs,
  );
  // A click in the page: WebKit's driver does not always give a second window the keyboard.
  if (first === 'gate') await tab.evaluate(() => document.getElementById('stage').click());
  await tab.evaluate(() => {
    window.murkReplayOver = () =>
      document.getElementById('loading').hidden &&
      // A link refused before the program started leaves the replay loading, and says so.
      (!window.Module.murkStats ||
        ['ended', 'refused', 'loading'].includes(Module.murkStats.replay.state)) &&
      !/^(Loading|Watching)/.test(document.getElementById('replay-status').textContent);
  });
  const started = await waitFor(
    tab,
    'the replay to start',
    () =>
      (window.murkReplayOver() && 'over') ||
      (window.Module.murkStats?.replay?.state === 'pace' && 'pace'),
    null,
    replayLimitMs,
  );
  if (started === 'pace') {
    await tab.evaluate(fastestPace);
    await waitFor(
      tab,
      'the fastest pace',
      () => window.murkReplayOver() || Module.murkStats.replay.keysPerSecond === 256,
    );
  }
  await waitFor(tab, 'the replay to end', () => window.murkReplayOver(), null, replayLimitMs);
  await pageSettled(tab);
  return tab.evaluate(() => ({
    state: { ...(window.Module.murkStats && Module.murkStats.replay) },
    status: document.getElementById('replay-status').textContent,
    play: document.getElementById('replay-play').hidden
      ? null
      : new URL(document.getElementById('replay-play').href).search,
    elsewhere: !document.getElementById('elsewhere').hidden,
    banner: !document.getElementById('banner').hidden,
    canvasShown: !document.getElementById('screen').hidden,
    storeAttempts: window.Module.murkStats
      ? Module.murkStats.stores + Module.murkStats.failedStores
      : 0,
  }));
}

// The end a replay reached in the page, in the desktop replay's terms.
export function endSeen({ state }) {
  const { keys, depth, hitPoints, experience, ending, divergence } = state;
  return { keys, depth, hitPoints, experience, ending, divergence };
}
