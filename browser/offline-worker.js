// The page's service worker, for play without the network: it keeps its build's files whole in a
// cache named by the build's content id, keeps each song the page says it has fetched, and starts
// the page from what is kept when the network cannot be reached.

// Written in by the build: its content id, and each file it serves with that file's SHA-256, the
// page first. The songs are kept only once played: all of them would be a large download.
const build = 'BUILD';
const buildFiles = [];
const songs = [];

const buildCache = (id) => 'murkhollow-build-' + id;
// The newest build kept whole, which a start without the network opens.
const newestCache = 'murkhollow-newest';
const newestKey = 'newest';
const scope = new URL(self.registration.scope);
const pageKey = (id) => 'index.html?v=' + id;
// How long a start waits for the network before it opens the kept page instead.
const patienceMs = 4000;

const hex = (bytes) =>
  Array.from(new Uint8Array(bytes), (byte) => byte.toString(16).padStart(2, '0')).join('');
const sha256 = async (response) =>
  hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));

// A file of this build as the server gives it now, refused unless its bytes are this build's: a
// host that has moved on to another build must not have its files kept under this one's name.
async function fetchOwn(name, expected) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(name + ' answered ' + response.status);
  if ((await sha256(response)) !== expected) throw new Error(name + ' is not of this build');
  return response;
}

// Everything is fetched and checked before the cache is written, and the page goes in last: a
// build's cache without its page is never opened, so a build is kept whole or not at all.
async function keepBuild() {
  const name = buildCache(build);
  const responses = await Promise.all(buildFiles.map((file) => fetchOwn(file[0], file[1])));
  await self.caches.delete(name);
  const cache = await self.caches.open(name);
  try {
    for (let n = responses.length - 1; n >= 0; n--) await cache.put(buildFiles[n][0], responses[n]);
    // A newer build's worker may have cleared the caches meanwhile.
    if (!(await kept(build))) throw new Error('the kept files were removed');
  } catch (error) {
    await self.caches.delete(name);
    throw error;
  }
  await (await self.caches.open(newestCache)).put(newestKey, new Response(build));
}

const kept = (id) => self.caches.match(pageKey(id), { cacheName: buildCache(id) });

// The page of the newest build kept whole, else this worker's own.
async function keptPage() {
  const newest = await self.caches.match(newestKey, { cacheName: newestCache });
  const id = newest ? await newest.text() : build;
  return (await kept(id)) || kept(build);
}

// The page from the network when it answers in time, else the kept one; with nothing kept, the
// network however long it takes.
async function openPage(request) {
  const fromNetwork = fetch(request);
  fromNetwork.catch(() => {});
  const late = new Promise((resolve) => setTimeout(resolve, patienceMs)).then(keptPage);
  try {
    return await Promise.race([fromNetwork, late.then((page) => page || fromNetwork)]);
  } catch (error) {
    const page = await keptPage();
    if (page) return page;
    throw error;
  }
}

// A song of this build that the page has fetched, kept unless it already is. It usually comes
// from the browser's own cache, so it is not downloaded twice.
async function keepSong(address) {
  const path = new URL(address).pathname.slice(scope.pathname.length);
  const song = songs.find((entry) => entry[0] === path + '?v=' + build);
  const cache = buildCache(build);
  if (!song || (await self.caches.match(song[0], { cacheName: cache })) || !(await kept(build))) {
    return;
  }
  const response = await fetchOwn(song[0], song[1]);
  await (await self.caches.open(cache)).put(song[0], response);
}

// A file asked for with a content id comes from that build's cache, whichever worker holds the
// page: the id names one build, so no file of another can be given.
async function versionedFile(request, id) {
  return (await self.caches.match(request, { cacheName: buildCache(id) })) || fetch(request);
}

const isPage = (url) =>
  url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html';

self.addEventListener('install', (event) => event.waitUntil(keepBuild()));

// The builds before this one go; the newest, if a later worker is waiting with it, stays.
self.addEventListener('activate', (event) =>
  event.waitUntil(
    (async () => {
      const newest = await self.caches.match(newestKey, { cacheName: newestCache });
      const keep = [buildCache(build), newest && buildCache(await newest.text())];
      const names = await self.caches.keys();
      await Promise.all(
        names
          .filter((name) => name.startsWith(buildCache('')) && !keep.includes(name))
          .map((name) => self.caches.delete(name)),
      );
      // The page of a first visit comes under the worker, which it hands its songs to.
      await self.clients.claim();
    })(),
  ),
);

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin) return;
  if (request.mode === 'navigate') {
    if (isPage(url)) event.respondWith(openPage(request));
    return;
  }
  const id = url.searchParams.get('v');
  if (id) event.respondWith(versionedFile(request, id));
});

// The page asks which build a worker holds (to say when a newer one waits), and hands over each
// song it has fetched.
self.addEventListener('message', (event) => {
  if (event.data === 'build') {
    event.ports[0].postMessage(build);
  } else if (event.data && Array.isArray(event.data.played)) {
    event.waitUntil(Promise.all(event.data.played.map(keepSong)).catch(() => {}));
  }
});
