// Play without the network: once the game runs, the page registers the worker that keeps this
// build (offline-worker.js), hands it each song the game fetches, and says when a newer build is
// ready, which starts the next time the page is opened, never in the middle of a game.
import { showNewerBuildReady } from './messages.js';

// Which build a worker holds: it answers on a channel of its own.
const buildOf = (worker) =>
  new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data);
    worker.postMessage('build', [channel.port2]);
  });

// Hands the worker each song the page fetches, those fetched before the worker took the page over
// too: the worker keeps them.
function handOverSongs(worker) {
  new PerformanceObserver((entries) => {
    const played = entries
      .getEntries()
      .map((entry) => entry.name)
      .filter((name) => /\/sounds\/[^/?]+\.ogg\?v=/.test(name));
    if (played.length) worker.postMessage({ played });
  }).observe({ type: 'resource', buffered: true });
}

async function sayWhenNewer(registration, build) {
  const waiting = registration.waiting;
  if (waiting && (await buildOf(waiting)) !== build) showNewerBuildReady();
}

function watchForNewerBuilds(registration, build) {
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed') sayWhenNewer(registration, build);
    });
  });
  sayWhenNewer(registration, build);
  // A build put on the server while the page is open is looked for when the player comes back to
  // the tab.
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) registration.update().catch(() => {});
  });
}

// Registering may be refused (no service workers over plain http, a private window, a worker that
// fails to install): the page then plays on from the network as before.
export async function keepForOffline(build) {
  const workers = navigator.serviceWorker;
  if (!workers || !build) return;
  try {
    const registration = await workers.register('offline-worker.js');
    watchForNewerBuilds(registration, build);
    if (!workers.controller) {
      await new Promise((resolve) => workers.addEventListener('controllerchange', resolve));
    }
    handOverSongs(workers.controller);
  } catch (error) {
    console.warn('Murkhollow plays only with the network:', error);
  }
}
