// The browser half of the web backend: the game's files, lasting saves, canvas, keys and sound.
// It is compiled into the program's own scope, so it reaches the file system and the memory;
// the page (browser/page.js) hands it the canvas and shows what it reports through Module.murkPage.

var murk = {
  // The game's working folder. The player's saves in it live in IndexedDB; the folders shipped
  // with the page are unpacked into it at every start and never stored.
  home: '/murkhollow',
  shippedFolders: ['gfx', 'sounds'],
  // Read by the browser tests and measurements: when (on the page's clock) the files were in
  // place, frames drawn, when the first and the last were drawn and the last painted, when the
  // last key came, and how often the game sat down to wait for a key.
  stats: {
    filesLoaded: 0,
    presents: 0,
    firstPresent: 0,
    lastPresent: 0,
    lastFrame: 0,
    lastKey: 0,
    keyWaits: 0,
    waitingForKey: false,
  },

  page(what, ...args) {
    const page = Module['murkPage'];
    if (page && page[what]) page[what](...args);
  },

  isShipped(path) {
    const inside = path.slice(murk.home.length + 1);
    return murk.shippedFolders.some((folder) => inside === folder || inside.startsWith(folder + '/'));
  },
};

// ---- Files: the shipped pictures and sounds, and the saves in IndexedDB.

murk.files = {
  // Downloads the pack with progress reports and returns it unzipped.
  async download(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error('could not download ' + url + ' (' + response.status + ')');
    const total = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let loaded = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      loaded += value.length;
      murk.page('progress', loaded, total);
    }
    const unzipped = new Blob(chunks).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(unzipped).arrayBuffer());
  },

  // Writes every regular file of a tar archive under folder.
  unpack(tar, folder) {
    const text = (start, length) => {
      let end = start;
      while (end < start + length && tar[end] !== 0) end++;
      return String.fromCharCode(...tar.subarray(start, end));
    };
    for (let at = 0; at + 512 <= tar.length && tar[at] !== 0; ) {
      const prefix = text(at + 345, 155);
      const name = (prefix ? prefix + '/' : '') + text(at, 100);
      const size = parseInt(text(at + 124, 12).trim() || '0', 8);
      const type = String.fromCharCode(tar[at + 156] || 48);
      const data = tar.subarray(at + 512, at + 512 + size);
      at += 512 + Math.ceil(size / 512) * 512;
      if (type !== '0' || name.includes('..')) continue;
      const path = folder + '/' + name.replace(/^\.\//, '');
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, data);
    }
  },

  // The files are fetched and put in place as soon as the program's script has run (the file
  // system exists from then on), beside the compiling of the code; the program starts once both
  // are done.
  start() {
    murk.files.pack = murk.files.download('files.tar.gz');
    murk.files.songs = fetch('songs.json')
      .then((response) => (response.ok ? response.json() : []))
      .catch((error) => {
        console.warn('Murkhollow plays without music:', error);
        return [];
      });
    // A failed download is reported through ready, not as an unhandled rejection in between.
    murk.files.pack.catch(() => {});
    murk.files.ready = Promise.resolve().then(murk.files.load);
    murk.files.ready.catch(() => {});
  },

  async load() {
    FS.mkdir(murk.home);
    murk.saves.mount();
    await murk.saves.sync(true);
    murk.files.unpack(await murk.files.pack, murk.home);
    FS.chdir(murk.home);
    murk.audio.songNames = new Set(await murk.files.songs);
    murk.saves.signature = murk.saves.list();
    murk.stats.filesLoaded = performance.now();
  },
};

murk.saves = {
  signature: '',

  mount() {
    // The stored set is the player's files only: never the shipped folders.
    const listLocal = IDBFS.getLocalSet;
    IDBFS.getLocalSet = (mount, callback) =>
      listLocal(mount, (error, set) => {
        if (set) {
          for (const path of Object.keys(set.entries)) {
            if (murk.isShipped(path)) delete set.entries[path];
          }
        }
        callback(error, set);
      });
    FS.mount(IDBFS, {}, murk.home);
  },

  // The player's files as names, sizes and times: a change to any of them changes this. The
  // game's recording grows with every key; it alone does not make a store worth while, and goes
  // along with the next save.
  list() {
    return FS.readdir(murk.home)
      .filter((name) => name !== '.' && name !== '..' && !murk.shippedFolders.includes(name))
      .filter((name) => !name.endsWith('.mrkrec'))
      .sort()
      .map((name) => {
        const stat = FS.stat(murk.home + '/' + name);
        return name + ':' + stat.size + ':' + stat.mtime.getTime();
      })
      .join('|');
  },

  changed() {
    return murk.saves.list() !== murk.saves.signature;
  },

  // Stores the player's files in IndexedDB, or (populate) reads them back from it. Without
  // IndexedDB (a private window of some browsers) the game still runs; saves last for the visit.
  sync(populate = false) {
    if (!populate) murk.saves.signature = murk.saves.list();
    return new Promise((resolve) => {
      FS.syncfs(populate, (error) => {
        if (error) console.warn('Murkhollow could not reach the browser storage:', error);
        resolve();
      });
    });
  },
};

// ---- The canvas and the keyboard.

murk.screen = {
  context: null,
  image: null,

  open() {
    const canvas = Module['canvas'];
    murk.screen.context = canvas.getContext('2d', { alpha: false });
    murk.screen.image = murk.screen.context.createImageData(canvas.width, canvas.height);
    document.addEventListener('keydown', murk.input.keyDown);
    murk.page('opened');
  },

  draw(pixels) {
    const image = murk.screen.image;
    image.data.set(HEAPU8.subarray(pixels, pixels + image.data.length));
    murk.screen.context.putImageData(image, 0, 0);
    murk.stats.presents++;
    murk.stats.lastPresent = performance.now();
    if (murk.stats.presents === 1) murk.stats.firstPresent = murk.stats.lastPresent;
    requestAnimationFrame(() => (murk.stats.lastFrame = performance.now()));
  },

  close() {
    document.removeEventListener('keydown', murk.input.keyDown);
  },
};

murk.input = {
  wake: null,

  keyDown(event) {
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
    if (answer & 4) {
      murk.stats.lastKey = event.timeStamp;
      murk.stats.waitingForKey = false;
      if (murk.input.wake) murk.input.wake();
    }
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

// ---- Sound: effects and music through Web Audio. Browsers allow sound only after a gesture, so
// the context is made on the first key; until then effects are not heard and a song waits.

murk.audio = {
  context: null,
  open: false,
  samples: [null], // handle -> { bytes, decoded }
  channels: new Map(), // handle -> { source } while playing
  nextChannel: 1,
  songNames: new Set(),
  songs: [null], // handle -> { bytes, volume }
  playingSong: 0,
  songSource: null,
  songGain: null,
  settleTimer: 0,

  init() {
    murk.audio.open = typeof AudioContext !== 'undefined';
    return murk.audio.open;
  },

  unlock() {
    if (!murk.audio.open || murk.audio.context) return;
    // Larger audio buffers wake the sound thread less often: a turn-based game needs no
    // instrument-grade latency, and the tab stays cheap while the music plays.
    murk.audio.context = new AudioContext({ latencyHint: 'playback' });
    murk.audio.startSong();
    murk.audio.settle();
  },

  // A running context renders silence on a thread of its own; with nothing to play it is
  // suspended, so a quiet game costs the tab nothing, and woken for the next sound.
  wakeUp() {
    clearTimeout(murk.audio.settleTimer);
    if (murk.audio.context.state === 'suspended') murk.audio.context.resume();
  },

  settle() {
    clearTimeout(murk.audio.settleTimer);
    murk.audio.settleTimer = setTimeout(() => {
      const quiet = murk.audio.channels.size === 0 && !murk.audio.playingSong;
      if (quiet && murk.audio.context.state === 'running') murk.audio.context.suspend();
    }, 1000);
  },

  close() {
    for (const channel of murk.audio.channels.keys()) murk.audio.channelStop(channel);
    murk.audio.songStop(murk.audio.playingSong);
    murk.audio.samples = [null];
    murk.audio.songs = [null];
    murk.audio.open = false;
  },

  // Decodes once; a file the browser cannot decode stays silent.
  decode(entry) {
    if (!entry.decoded) {
      entry.decoded = murk.audio.context
        .decodeAudioData(entry.bytes.buffer.slice(0))
        .catch((error) => {
          console.warn('Murkhollow cannot play a sound:', error);
          return null;
        });
    }
    return entry.decoded;
  },

  sampleLoad(bytes) {
    if (!murk.audio.open) return 0;
    murk.audio.samples.push({ bytes, decoded: null });
    return murk.audio.samples.length - 1;
  },

  samplePlay(handle) {
    const sample = murk.audio.samples[handle];
    const context = murk.audio.context;
    if (!sample || !context) return 0;
    murk.audio.wakeUp();
    const channel = murk.audio.nextChannel++;
    const playing = { source: null, sample: handle };
    murk.audio.channels.set(channel, playing);
    murk.audio.decode(sample).then((buffer) => {
      if (murk.audio.channels.get(channel) !== playing) return;
      if (!buffer) {
        murk.audio.channels.delete(channel);
        murk.audio.settle();
        return;
      }
      playing.source = context.createBufferSource();
      playing.source.buffer = buffer;
      playing.source.connect(context.destination);
      playing.source.onended = () => {
        if (murk.audio.channels.get(channel) === playing) murk.audio.channels.delete(channel);
        murk.audio.settle();
      };
      playing.source.start();
    });
    return channel;
  },

  channelPlaying(channel) {
    return murk.audio.channels.has(channel);
  },

  channelStop(channel) {
    const playing = murk.audio.channels.get(channel);
    if (!playing) return;
    murk.audio.channels.delete(channel);
    if (playing.source) playing.source.stop();
    murk.audio.settle();
  },

  sampleFree(handle) {
    murk.audio.channels.forEach((playing, channel) => {
      if (playing.sample === handle) murk.audio.channelStop(channel);
    });
    if (handle < murk.audio.samples.length) murk.audio.samples[handle] = null;
  },

  // The songs are rendered at build time beside their MIDI files; each is fetched when the game
  // first asks for it.
  songLoad(path) {
    const match = /^(.*\/)?([^/]+)\.mid$/.exec(path);
    if (!murk.audio.open || !match || !murk.audio.songNames.has(match[2])) return 0;
    const url = (match[1] || '') + match[2] + '.ogg';
    const song = { bytes: null, decoded: null, volume: 256 };
    song.fetched = fetch(url)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((bytes) => (song.bytes = bytes && new Uint8Array(bytes)))
      .catch(() => null);
    murk.audio.songs.push(song);
    return murk.audio.songs.length - 1;
  },

  songPlay(handle) {
    if (!murk.audio.songs[handle]) return false;
    murk.audio.songStop(murk.audio.playingSong);
    murk.audio.playingSong = handle;
    murk.audio.startSong();
    return true;
  },

  // Starts the playing song once the sound may start and the song has arrived.
  async startSong() {
    const handle = murk.audio.playingSong;
    const song = murk.audio.songs[handle];
    const context = murk.audio.context;
    if (!song || !context) return;
    await song.fetched;
    const buffer = song.bytes && (await murk.audio.decode(song));
    if (!buffer || murk.audio.playingSong !== handle || murk.audio.songSource) return;
    murk.audio.wakeUp();
    // The file is exactly one pass of the song, so looping the whole buffer is seamless.
    const gain = context.createGain();
    gain.gain.value = song.volume / 256;
    gain.connect(context.destination);
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = true;
    source.connect(gain);
    source.start();
    murk.audio.songSource = source;
    murk.audio.songGain = gain;
  },

  songStop(handle) {
    if (!handle || handle !== murk.audio.playingSong) return;
    if (murk.audio.songSource) {
      murk.audio.songSource.stop();
      murk.audio.songGain.disconnect();
    }
    murk.audio.songSource = null;
    murk.audio.songGain = null;
    murk.audio.playingSong = 0;
    if (murk.audio.context) murk.audio.settle();
  },

  songFree(handle) {
    murk.audio.songStop(handle);
    if (handle < murk.audio.songs.length) murk.audio.songs[handle] = null;
  },

  songVolume(handle, volume) {
    const song = murk.audio.songs[handle];
    if (!song) return;
    song.volume = Math.max(0, Math.min(256, volume));
    if (handle === murk.audio.playingSong && murk.audio.songGain) {
      murk.audio.songGain.gain.value = song.volume / 256;
    }
  },
};

// The game ends with exit(), which unwinds the program by throwing; once the game has waited for a
// key that throw lands in a promise of the browser. The end is shown by the page (Module.onExit),
// so the throw is no error.
window.addEventListener('unhandledrejection', (event) => {
  if (event.reason instanceof ExitStatus) event.preventDefault();
});

Module['murkStats'] = murk.stats;
murk.files.start();
Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  addRunDependency('murk-files');
  murk.files.ready.then(
    () => removeRunDependency('murk-files'),
    (error) => murk.page('failed', String(error && error.message ? error.message : error)),
  );
});
